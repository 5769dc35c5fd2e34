/*
 * Loads one language's texts and answers look-ups by section name. Choosing a language sets its
 * name first, because the resource path is built from that name; the parsed result then stays in
 * languageFile until another load or a close. The getters share Lookup and differ in which markers
 * they turn into line breaks or blanks.
 */
#include "foundation/localization/LanguageController.h"

#include "engine/data/Reflect.h"

#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "foundation/localization/GameLanguage.h"

namespace {
// The search resumes behind the inserted text, so a replacement that contains the marker is not
// replaced again. The marker must not be empty: it would match at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos)) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}
}  // namespace

void LanguageController::Awake() {
    Initialize();
}

void LanguageController::Initialize() {
    UseLanguage(GameLanguage::GetSystemLanguageForDevice());
    LoadLanguageFile();
}

// A language that is not available leaves the current one and its texts untouched.
void LanguageController::ForceLanguage(SystemLanguage language) {
    if (!GameLanguage::IsAvailable(language)) {
        Log::Warning("GRA NIE WSPIERA TEGO JEZYKA");
        return;
    }
    UseLanguage(language);
    LoadLanguageFile();
}

void LanguageController::UseLanguage(SystemLanguage language) {
    gameLanguage = language;
    gameLanguageString = Application::LanguageName(language);
    Log::Info("Język w którym wyświetlamy teksty: " + gameLanguageString);
}

void LanguageController::LoadLanguageFile() {
    CloseCurrentLanguageFile();
    languageFile = std::make_unique<IniParser>();
    // A language named English gives "Languages/Strings_English". If nothing loads, the parser
    // stays empty and look-ups warn about missing texts instead of logging the error for a closed
    // file.
    std::string path = std::string(LANGUAGE_DIRECTIORY) + LANGUAGE_FILE_PREFIX + gameLanguageString;
    if (auto text = Resources::Load<TextAsset>(path)) languageFile->Parse(text->text());
}

void LanguageController::CloseCurrentLanguageFile() {
    languageFile.reset();
}

bool LanguageController::Lookup(const std::string& sectionName, const char* failureLog,
                                std::string& out) {
    if (!languageFile) {
        Log::Error(failureLog);
        return false;
    }
    // An absent section or key comes back as the empty default, so it can't be told from an empty
    // text; both are warned about and still count as a look-up made.
    out = languageFile->GetValue(sectionName, LANGUAGE_KEY);
    if (out.empty() || out == " ")
        Log::Warning("MISSING LANG: sectionName=" + sectionName + " -> " + out);
    return true;
}

// Returns the text with its markers in place, or an empty string when no file is held.
std::string LanguageController::GetString(const std::string& sectionName) {
    std::string text;
    Lookup(sectionName, "Error occurred while geting localized string", text);
    return text;
}

std::string LanguageController::GetStringWithNewLines(const std::string& sectionName) {
    std::string text;
    if (!Lookup(sectionName,
                "Error occurred while geting localized string with new line characters", text))
        return {};
    return ReplaceAll(std::move(text), "#", "\n");
}

std::string LanguageController::GetStringWithSpaces(const std::string& sectionName) {
    std::string text;
    if (!Lookup(sectionName, "Error occurred while geting localized string with space characters",
                text))
        return {};
    return ReplaceAll(std::move(text), "^", " ");
}

std::string LanguageController::GetStringWithNewLinesAndSpaces(const std::string& sectionName) {
    std::string text;
    if (!Lookup(sectionName,
                "Error occurred while geting localized string with new line and space characters",
                text))
        return {};
    // For example, "a#^b" becomes a, a line break, a blank and b.
    return ReplaceAll(ReplaceAll(std::move(text), "#", "\n"), "^", " ");
}

std::string LanguageController::GetRichString(const std::string& sectionName) {
    // Built on GetString, so '#' and '^' stay as written here.
    return ReplaceAll(GetString(sectionName), "<br>", "\n");
}

void LanguageController::Reflect(TypeBuilder<LanguageController>& t) {
    t.Method("Initialize", &LanguageController::Initialize)
        .Method("CloseCurrentLanguageFile", &LanguageController::CloseCurrentLanguageFile);
}
