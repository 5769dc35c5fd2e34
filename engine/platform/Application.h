#pragma once
#include <functional>
#include <string>
#include <string_view>

// Values as the usual component engines number them.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// Whether the device can reach the internet, as the usual engines report it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Facts about the device and the build. The desktop build stands in for an Android phone, so the
// platform kind defaults to Android; it, the device language and the development-build flag are
// settings (--platform sets the first); each new engine starts from the defaults.
class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // "Android", "IPhonePlayer", "LinuxPlayer", ... (case-insensitive); false for an unknown name.
    static bool ParsePlatform(std::string_view name, RuntimePlatform& out);
    static std::string PlatformName(RuntimePlatform platform);
    static bool isMobilePlatform();

    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static std::string LanguageName(SystemLanguage language);

    // The desktop stands in for a phone on Wi-Fi; --offline and tests switch it to NotReachable.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // Frames per second the app paces to; -1 leaves it to the platform (60 here).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Opens an http or https address in the system browser. Any other scheme, or a malformed
    // address, is refused with a logged error and false.
    static bool OpenURL(const std::string& url);
    // Replaces the browser (tests record the addresses instead); nullptr restores it.
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    static std::string persistentDataPath();
    static void Quit();
};
