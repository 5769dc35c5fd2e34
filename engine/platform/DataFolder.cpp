/*
 * Keeps one process-wide folder path, chosen from the environment and created on the first Path
 * call unless SetPath came earlier.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace {
std::string& Current() {
    static std::string path;
    return path;
}
}  // namespace

std::string DataFolder::DefaultPath() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/zenquill";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zenquill";
    return "./zenquill-data";
}

const std::string& DataFolder::Path() {
    // Empty marks "not chosen yet", so setting an empty path makes the next call pick the default
    // again.
    if (Current().empty()) SetPath(DefaultPath());
    return Current();
}

void DataFolder::SetPath(std::string path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("Can't create the data folder " + path + ": " + ec.message());
    // The path is kept even if creating it failed; the error is only logged.
    Current() = std::move(path);
}
