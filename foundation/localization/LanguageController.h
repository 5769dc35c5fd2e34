#pragma once
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "foundation/framework/Singleton.h"
#include "foundation/localization/IniParser.h"

// Texts by string id from the game language's resource. '#' in a text stands for a line break
// and '^' for a blank, since the file's trimming would eat blanks at the ends.
class LanguageController : public Singleton<LanguageController> {
public:
    static constexpr const char* LANGUAGE_DIRECTIORY = "Languages/";
    static constexpr const char* LANGUAGE_FILE_PREFIX = "Strings_";
    static constexpr const char* LANGUAGE_KEY = "text";

    SystemLanguage gameLanguage = SystemLanguage::English;
    std::string gameLanguageString;
    // Null once closed; an empty reader when the resource is missing.
    std::unique_ptr<IniParser> languageFile;

    std::string GetString(const std::string& sectionName);
    std::string GetStringWithNewLines(const std::string& sectionName);
    std::string GetStringWithSpaces(const std::string& sectionName);
    std::string GetStringWithNewLinesAndSpaces(const std::string& sectionName);
    std::string GetRichString(const std::string& sectionName);

    SystemLanguage GetSystemLanguage() const { return gameLanguage; }
    int GetSystemLanguageAsInt() const { return static_cast<int>(gameLanguage); }
    std::string GetSystemLanguageAsString() const { return gameLanguageString; }

    void Initialize();
    void ForceLanguage(SystemLanguage language);
    void CloseCurrentLanguageFile();

    void Awake() override;

    static void Reflect(TypeBuilder<LanguageController>& t);

private:
    void UseLanguage(SystemLanguage language);
    void LoadLanguageFile();
    // The raw text, or nothing when the look-up can't be made; logs failureLog then.
    bool Lookup(const std::string& sectionName, const char* failureLog, std::string& out);
};
