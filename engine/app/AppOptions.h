#pragma once
#include <optional>
#include <string>
#include <vector>

// What the command line can set.
struct AppOptions {
    bool headless = false;
    bool help = false;
    int frames = -1;  // stop after this many frames; -1 runs until quit
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshotFile;
    std::optional<std::string> dataDir;  // unset: the user's data directory
    std::string assetsDir;               // empty: the built-in assets folder
    std::string platform;                // empty: the default platform kind
    std::string firstScene = "Boot";
    bool offline = false;
    std::optional<unsigned> seed;

    // Parses argv. A bad argument returns false with error set to one line that names the
    // option and the reason.
    static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    // Checks what the options name on the disk before anything runs: the assets folder and the
    // first scene in it, the data folder (made when missing; it must take files) and the place
    // of the screenshot. False with error set as for Parse.
    bool Check(std::string& error) const;
    static std::string Usage();

    // The assets folder the run uses.
    std::string AssetsFolder() const;
};
