/*
 * Holds the device and build settings of the running engine and offers a few services of the host
 * system. Getters and setters share one State reached through S(), so a change is seen by the next
 * read. Name lookups run over two constant tables, one searched by value or name and one indexed
 * by the enum. OpenURL checks the address before anything receives it, and Quit only passes a
 * request to the current engine.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/DataFolder.h"

namespace {

struct State {
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
#ifdef NDEBUG
    bool development = false;
#else
    bool development = true;
#endif
    // -1 means no rate was chosen; SetTargetFrameRate folds zero and negative values into it.
    int targetFrameRate = -1;
    // While empty, OpenURL goes to SDL.
    Application::UrlOpener opener;
};

State& S() {
    // Settings belong to one run of the engine: a new engine starts from the defaults.
    static PerRun<State> s;
    return s.get();
}

struct PlatformName {
    RuntimePlatform value;
    const char* name;
};
// Searched rather than indexed, because the enum values have gaps: WindowsPlayer is 2 and
// WindowsEditor 7. A platform added to the enum needs a row here to be parsed and named.
constexpr PlatformName kPlatforms[] = {
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
};

// Indexed by the enum value, so the order must match SystemLanguage exactly: English is 10 and
// sits at index 10. Lowering the number of names without lowering 43 would leave a null pointer at
// the end.
constexpr std::array<const char*, 43> kLanguages = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char above
               // 0x7f can be, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// http:// or https:// followed by a host, with no control characters or blanks anywhere.
bool IsWebAddress(const std::string& url) {
    std::string_view rest;
    if (url.size() > 7 && EqualsNoCase(std::string_view(url).substr(0, 7), "http://")) {
        rest = std::string_view(url).substr(7);
    } else if (url.size() > 8 && EqualsNoCase(std::string_view(url).substr(0, 8), "https://")) {
        rest = std::string_view(url).substr(8);
    } else {
        return false;
    }
    if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned value keeps UTF-8 bytes of 0x80 and above from counting as negative, which
        // would refuse them as control characters.
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace

RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}

// Full table names are tried first, then the short aliases. When nothing matches, out keeps its
// earlier value.
bool Application::ParsePlatform(std::string_view name, RuntimePlatform& out) {
    for (const auto& p : kPlatforms) {
        if (EqualsNoCase(name, p.name)) {
            out = p.value;
            return true;
        }
    }
    if (EqualsNoCase(name, "ios") || EqualsNoCase(name, "iphone")) {
        out = RuntimePlatform::IPhonePlayer;
        return true;
    }
    if (EqualsNoCase(name, "linux")) {
        out = RuntimePlatform::LinuxPlayer;
        return true;
    }
    return false;
}

std::string Application::PlatformName(RuntimePlatform platform) {
    for (const auto& p : kPlatforms)
        if (p.value == platform) return p.name;
    // A value without a row comes back as its number, so 5 gives "5".
    return std::to_string(static_cast<int>(platform));
}

bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android ||
           S().platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() {
    return S().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    S().language = language;
}

std::string Application::LanguageName(SystemLanguage language) {
    // A negative value becomes a huge size_t, so the one bound check below catches both ends.
    auto i = static_cast<size_t>(language);
    return i < kLanguages.size() ? kLanguages[i] : "Unknown";
}

NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    S().reachability = reachability;
}

bool Application::isDevelopmentBuild() {
    return S().development;
}
void Application::SetDevelopmentBuild(bool development) {
    S().development = development;
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps <= 0 ? -1 : fps;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("OpenURL refused an address that is not http or https: \"" + url + "\"");
        return false;
    }
    // The replacement comes after the address check, so it receives accepted addresses only, and
    // its call counts as success.
    if (S().opener) {
        S().opener(url);
        return true;
    }
    // SDL returns 0 on success and a negative value on failure.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("OpenURL failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
    S().opener = std::move(opener);
}

std::string Application::persistentDataPath() {
    return DataFolder::Path();
}

void Application::Quit() {
    // With no current engine there is nothing to stop, and the call does nothing.
    if (EngineCore* engine = EngineCore::Current()) engine->RequestQuit();
}
