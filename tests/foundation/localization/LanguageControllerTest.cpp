/*
 * Follows a localized text from the INI source to the string a caller receives: the marker
 * variants, the answers and logs for missing texts, and the choice of language. Some tests replace
 * the controller's texts with a short INI of their own, while the others read the English resource
 * that the controller loads itself. The singleton registry, the system language and the static
 * members of GameLanguage outlive a test, so the fixture and one test put them back. The log is
 * part of the contract: a missing text and a failed look-up both answer with an empty string and
 * differ only in what is logged.
 */
#include "foundation/localization/LanguageController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Application.h"
#include "foundation/localization/GameLanguage.h"
#include "tests/support/GameTestEngine.h"

namespace {

class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts without a controller, so it can set the device language before its
        // first call to instance().
        SingletonRegistry::ResetAllForTests();
        Application::SetSystemLanguage(SystemLanguage::English);
        GameLanguage::_isTestLanguage = false;
    }
    // The system language is static and would otherwise stay Polish for later tests in the same
    // process.
    void TearDown() override { Application::SetSystemLanguage(SystemLanguage::English); }

    // The controller with its resource replaced by text.
    LanguageController* WithTexts(const std::string& ini) {
        // Parse replaces the whole loaded resource, so only the given ids exist afterwards. The
        // log is cleared last, so that messages from creating the controller are not counted by
        // the test.
        LanguageController* lc = LanguageController::instance();
        lc->languageFile->Parse(ini);
        engine.logs().Clear();
        return lc;
    }

    GameTestEngine engine;
};

// '#' stands for a line break and '^' for a space, and each variant converts only its own markers;
// "<br>" is converted by GetRichString alone. With both conversions "^Kills:#^x^" becomes "
// Kills:\n x ". The '^' matters at the ends of a text, where the parser would trim a plain space.
TEST_F(Localization, MarkersPerVariant) {
    struct Case {
        const char* value;
        const char* plain;
        const char* newLines;
        const char* spaces;
        const char* both;
        const char* rich;
    };
    const Case cases[] = {
        {"Hello#World", "Hello#World", "Hello\nWorld", "Hello#World", "Hello\nWorld",
         "Hello#World"},
        {"Level^", "Level^", "Level^", "Level ", "Level ", "Level^"},
        {"^Kills:#^x^", "^Kills:#^x^", "^Kills:\n^x^", " Kills:# x ", " Kills:\n x ",
         "^Kills:#^x^"},
        {"One<br>Two<br>", "One<br>Two<br>", "One<br>Two<br>", "One<br>Two<br>", "One<br>Two<br>",
         "One\nTwo\n"},
        {"##^^", "##^^", "\n\n^^", "##  ", "\n\n  ", "##^^"},
    };
    for (const Case& c : cases) {
        LanguageController* lc = WithTexts(std::string("[Id]\ntext=") + c.value);
        EXPECT_EQ(lc->GetString("Id"), c.plain) << c.value;
        EXPECT_EQ(lc->GetStringWithNewLines("Id"), c.newLines) << c.value;
        EXPECT_EQ(lc->GetStringWithSpaces("Id"), c.spaces) << c.value;
        EXPECT_EQ(lc->GetStringWithNewLinesAndSpaces("Id"), c.both) << c.value;
        EXPECT_EQ(lc->GetRichString("Id"), c.rich) << c.value;
        EXPECT_FALSE(engine.logs().Contains("MISSING LANG")) << c.value;
    }
}

// Four look-ups fail in four ways: unknown section, empty value, section without a text key, and
// wrong case. Each logs one line below error level, hence the count of 4 and no errors. The parser
// itself tells an empty value from a missing one, but the controller reports both as missing.
TEST_F(Localization, UnknownOrEmptyTextIsLoggedAndAnsweredEmpty) {
    LanguageController* lc = WithTexts("[Empty]\ntext=\n[Other]\nname=x\n[Title]\ntext=T");
    EXPECT_EQ(lc->GetString("Nope"), "");
    EXPECT_TRUE(engine.logs().Contains("MISSING LANG: sectionName=Nope -> "));
    EXPECT_EQ(lc->GetStringWithNewLines("Empty"), "");
    EXPECT_TRUE(engine.logs().Contains("MISSING LANG: sectionName=Empty -> "));
    EXPECT_EQ(lc->GetStringWithSpaces("Other"), "") << "a section without the text key";
    EXPECT_EQ(lc->GetString("title"), "") << "ids are case-sensitive";
    EXPECT_EQ(engine.logs().Count("MISSING LANG"), 4);
    EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0);
}

TEST_F(Localization, EachVariantReportsItsOwnFailureWithoutAReader) {
    struct Case {
        std::function<std::string(LanguageController&)> lookUp;
        const char* log;
    };
    // The first message is the beginning of the other three, so the text is compared for equality;
    // a search for a part of it could not tell the variants apart.
    const Case cases[] = {
        {[](LanguageController& lc) { return lc.GetString("Title"); },
         "Error occurred while geting localized string"},
        {[](LanguageController& lc) { return lc.GetStringWithNewLines("Title"); },
         "Error occurred while geting localized string with new line characters"},
        {[](LanguageController& lc) { return lc.GetStringWithSpaces("Title"); },
         "Error occurred while geting localized string with space characters"},
        {[](LanguageController& lc) { return lc.GetStringWithNewLinesAndSpaces("Title"); },
         "Error occurred while geting localized string with new line and space characters"},
    };
    LanguageController* lc = WithTexts("[Title]\ntext=T");
    // From here on the look-ups have no reader. They must still return an empty string and log one
    // error each, without letting an exception out.
    lc->CloseCurrentLanguageFile();
    for (const Case& c : cases) {
        engine.logs().Clear();
        EXPECT_EQ(c.lookUp(*lc), "");
        // This stops the test when nothing was logged, before back() is called on what could be an
        // empty list.
        ASSERT_EQ(engine.logs().Count(LogLevel::Error), 1) << engine.logs().Dump();
        EXPECT_EQ(engine.logs().lines().back().text, c.log);
    }
    lc->Initialize();
    EXPECT_EQ(lc->GetString("Option_Title"), "OPTIONS") << "Initialize loads the resource again";
}

TEST_F(Localization, PolishDeviceStillGetsTheEnglishResource) {
    Application::SetSystemLanguage(SystemLanguage::Polish);
    LanguageController* lc = LanguageController::instance();
    EXPECT_EQ(lc->GetSystemLanguage(), SystemLanguage::English);
    EXPECT_EQ(lc->GetSystemLanguageAsInt(), static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(lc->GetSystemLanguageAsString(), "English");
    // The message ends with the language the texts are shown in, not with the language of the
    // device.
    EXPECT_TRUE(engine.logs().Contains("Język w którym wyświetlamy teksty: English"));
    EXPECT_EQ(lc->GetString("Options_Privacy"), "Privacy policy");
}

// German is not among the available languages, so the request is logged and both the language and
// the loaded texts stay as they were.
TEST_F(Localization, ForcingAnUnsupportedLanguageChangesNothing) {
    LanguageController* lc = LanguageController::instance();
    lc->ForceLanguage(SystemLanguage::German);
    EXPECT_TRUE(engine.logs().Contains("GRA NIE WSPIERA TEGO JEZYKA"));
    EXPECT_EQ(lc->GetSystemLanguageAsString(), "English");
    EXPECT_EQ(lc->GetString("Option_Title"), "OPTIONS");
}

TEST_F(Localization, TestSwitchAlwaysResolvesToEnglish) {
    // This list is static and SetUp does not reset it, so the last line of the test restores it.
    // The checks in between are EXPECT and not ASSERT, so a failed one does not skip that restore.
    GameLanguage::availableLanguages.push_back(SystemLanguage::Polish);
    Application::SetSystemLanguage(SystemLanguage::Polish);
    EXPECT_EQ(GameLanguage::GetSystemLanguageForDevice(), SystemLanguage::Polish);
    // The device is still Polish and Polish is now available, so only this switch can turn the
    // answer back to English.
    GameLanguage::_isTestLanguage = true;
    EXPECT_EQ(GameLanguage::GetSystemLanguageForDevice(), SystemLanguage::English);
    EXPECT_EQ(GameLanguage::currentDeviceLanguageSystem, SystemLanguage::English);
    GameLanguage::availableLanguages = {SystemLanguage::English};
}

TEST_F(Localization, EnglishResourceHoldsEveryIdTheCodeLooksUp) {
    const char* ids[] = {"Option_Title",
                         "Options_Privacy",
                         "Options_RateApp",
                         "Options_OurGames",
                         "ModeName_Brontle",
                         "ModeName_FlamingFists",
                         "GameRoom_Level",
                         "GameRoom_HostageText",
                         "WorldBegin_Level",
                         "LosePanel_NotEnoughKills",
                         "WinPanel_Stars",
                         "Achievement_Claimed",
                         "UI_CabinetReward_CompletedSuffix",
                         "RateApp_Label"};
    LanguageController* lc = LanguageController::instance();
    // Missing and empty texts both come back as "", so this one comparison catches either. Add an
    // id to the list when code starts to look it up.
    for (const char* id : ids) EXPECT_NE(lc->GetString(id), "") << id;
    EXPECT_FALSE(engine.logs().Contains("MISSING LANG")) << engine.logs().Dump();
}

}  // namespace
