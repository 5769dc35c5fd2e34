#pragma once
#include <optional>
#include <string>
#include <vector>

// What the command line can set.
struct AppOptions {
    bool headless = false;
    int frames = -1;  // stop after this many frames; -1 runs until quit
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshotFile;
    std::string dataDir;    // empty: the user's data directory
    std::string assetsDir;  // empty: the built-in assets folder
    std::string platform;   // empty: the default platform kind
    std::string firstScene = "Boot";
    bool offline = false;
    std::optional<unsigned> seed;

    // Parses argv; on a bad argument returns false and sets error.
    static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    static std::string Usage();
};
