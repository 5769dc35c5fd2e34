#pragma once
#include <string>

// The application's persistent data folder (--data-dir, default the user's data directory).
class DataFolder {
public:
    static const std::string& Path();
    static void SetPath(std::string path);
    // The default when nothing was set: $XDG_DATA_HOME/zenquill or ~/.local/share/zenquill.
    static std::string DefaultPath();
};
