/*
 * Tests the components that put localized content on UI objects: two that fill a Text from a
 * section id and one that picks a sprite by language. The labels are built completely by a helper
 * and read their text as they come to life, so the controller and its texts must be in place
 * before a label is made. Without a controller they leave the text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/GetRawTranslatedText.h"
#include "foundation/localization/GetTranslatedText.h"
#include "foundation/localization/LanguageBasedSprite.h"
#include "foundation/localization/LanguageController.h"
#include "tests/support/GameTestEngine.h"

namespace {

class TranslatedText : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        Application::SetSystemLanguage(SystemLanguage::English);
    }

    // A label made whole, as a template makes it, with the content's own text.
    template <class T>
    Text* Label(const std::string& section, bool withNewLines = true) {
        // The scope lasts until the return, after the id and the flag are set. The tests read the
        // label right after this call, without stepping a frame.
        ConstructionScope scope;
        GameObject* go = GameObject::Create("Label");
        Text* text = go->AddComponent<Text>();
        text->SetText("from the content");
        T* localized = go->AddComponent<T>();
        localized->sectionName = section;
        // The flag is set only on GetTranslatedText; for another component type the argument has
        // no effect.
        if constexpr (std::is_same_v<T, GetTranslatedText>) localized->withNewLines = withNewLines;
        return text;
    }

    GameTestEngine engine;
};

TEST_F(TranslatedText, BeforeTheLocalizationExistsTheContentTextStays) {
    Text* text = Label<GetTranslatedText>("Option_Title");
    EXPECT_EQ(text->text(), "from the content");
    EXPECT_EQ(Object::FindObjectOfType<LanguageController>(true), nullptr)
        << "a label does not create the localization";
}

// One text shows all three results: with new lines only '#' is converted, without them only '^'
// is, and the raw component converts neither.
TEST_F(TranslatedText, EachComponentPicksItsVariant) {
    LanguageController* lc = LanguageController::instance();
    lc->languageFile->Parse("[Id]\ntext=Two#lines^");
    EXPECT_EQ(Label<GetTranslatedText>("Id", true)->text(), "Two\nlines^");
    EXPECT_EQ(Label<GetTranslatedText>("Id", false)->text(), "Two#lines ");
    EXPECT_EQ(Label<GetRawTranslatedText>("Id")->text(), "Two#lines^");
}

TEST_F(TranslatedText, SetPanelTextRefillsAfterTheIdChanges) {
    LanguageController::instance();
    Text* text = Label<GetTranslatedText>("Option_Title");
    EXPECT_EQ(text->text(), "OPTIONS");
    auto* localized = text->GetComponent<GetTranslatedText>();
    localized->sectionName = "ModeName_Brontle";
    localized->SetPanelText();
    // The line break appears because the label was made with withNewLines on, which still applies
    // when the text is filled again.
    EXPECT_EQ(text->text(), "STONE\nAGE");
}

TEST_F(TranslatedText, LanguageBoundPictureOrTheDefault) {
    auto pl = Sprite::CreateShape(FlatShapeDef{}, {0.5f, 0.5f});
    auto en = Sprite::CreateShape(FlatShapeDef{}, {0.5f, 0.5f});
    auto fallback = Sprite::CreateShape(FlatShapeDef{}, {0.5f, 0.5f});
    struct Case {
        std::vector<LanguageBoundSprite> sprites;
        std::shared_ptr<Sprite> expected;
    };
    // The third case shows that the search ends at the first entry for the language: its picture
    // is null, so the default is used although a later English entry has one. The three sprites
    // have the same shape and are told apart by pointer.
    const Case cases[] = {
        {{{pl, SystemLanguage::Polish}, {en, SystemLanguage::English}}, en},
        {{{pl, SystemLanguage::Polish}}, fallback},
        {{{nullptr, SystemLanguage::English}, {en, SystemLanguage::English}}, fallback},
        {{}, fallback},
    };
    Application::SetSystemLanguage(SystemLanguage::Polish);  // resolves to English
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Logo");
        Image* image = go->AddComponent<Image>();
        auto* picker = go->AddComponent<LanguageBasedSprite>();
        picker->image = image;
        picker->sprite_default = fallback;
        picker->sprites = c.sprites;
        // The picker is given its settings after it was added, and the sprite is read only after
        // this frame.
        engine.Step();
        EXPECT_EQ(image->sprite(), c.expected);
        Object::Destroy(go);
    }
}

}  // namespace
