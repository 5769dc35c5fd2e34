/*
 * Translates the string id and shows it on the Text of the same object. Awake and outside callers
 * both go through SetPanelText, which picks the marker handling and hands the result to SetText.
 * Since SetText is virtual, a subclass can change how the text is shown without repeating the
 * lookup.
 */
#include "foundation/localization/GetTranslatedText.h"

#include "engine/data/Reflect.h"

#include "engine/ui/Text.h"
#include "foundation/localization/LanguageController.h"

void GetTranslatedText::Awake() {
    SetPanelText();
}

void GetTranslatedText::SetPanelText() {
    // Looked for rather than fetched, so that a text made early does not create the localization.
    auto* localization = Object::FindObjectOfType<LanguageController>(true);
    // The text stays untouched in this case; SetPanelText has to be called again once the
    // localization exists.
    if (!localization) return;
    SetText(withNewLines ? localization->GetStringWithNewLines(sectionName)
                         : localization->GetStringWithSpaces(sectionName));
}

void GetTranslatedText::SetText(std::string text) {
    if (Text* label = GetComponent<Text>()) {
        label->SetText(std::move(text));
    } else {
        Log::Error("[GetTranslatedText] '" + gameObject()->name() + "' has no Text for \"" +
                   sectionName + "\"");
    }
}

void GetTranslatedText::Reflect(TypeBuilder<GetTranslatedText>& t) {
    t.Field("sectionName", &GetTranslatedText::sectionName)
        .Field("withNewLines", &GetTranslatedText::withNewLines)
        .Method("SetPanelText", &GetTranslatedText::SetPanelText)
        .Method("SetText", &GetTranslatedText::SetText);
}
