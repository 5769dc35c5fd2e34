/*
 * Turns the command line into an AppOptions and then tests it against the disk. Parse looks only
 * at the text: it fills the options in the order given and stops at the first bad one. Check is
 * meant to follow it and tries the assets folder, the first scene, the data folder and the
 * screenshot target in turn, using the helpers below. Helpers and methods alike report a failure
 * by returning false with a one-line message in error, so only the first problem is told.
 */
#include "engine/app/AppOptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/BuildPaths.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"

namespace fs = std::filesystem;

namespace {
// The upper bound for each side of --window; the error message quotes it too, so the two can't
// drift apart.
constexpr int kMaxWindowSide = 16384;

// The whole string must be the number: from_chars stops at the first character it can't use, so
// "12x" is caught by comparing the end pointer. Spaces, a leading plus, an empty string and values
// beyond int fail as well. A minus sign is accepted, which is why callers test the range
// themselves.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Whether a file can be made in folder, found by making one: permission bits alone don't tell
// (a read-only mount, a full quota, an administrator's run).
bool CanCreateFilesIn(const std::string& folder, std::string& reason) {
    // mkstemp writes the name it chose over the X's, so the string must be a modifiable copy, and
    // afterwards it holds the real name for unlink.
    std::string probe = (fs::path(folder) / ".zenquill-probe-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// given only changes how the message begins, so a user who passed no --assets isn't told that the
// option is wrong.
bool CheckAssets(const std::string& folder, bool given, std::string& error) {
    const std::string option = given ? "--assets: " : "the built-in assets folder: ";
    std::error_code ec;
    // The comma expression assigns the message and then yields false; the checks below use the
    // same form.
    if (folder.empty()) return error = option + "the path is empty", false;
    // The error_code overloads keep the filesystem calls from throwing; a path that can't be
    // examined counts as missing.
    if (!fs::exists(folder, ec)) return error = option + folder + " does not exist", false;
    if (!fs::is_directory(folder, ec)) return error = option + folder + " is not a folder", false;
    if (!fs::is_directory(fs::path(folder) / "Scenes", ec))
        return error = option + folder + " holds no Scenes folder", false;
    return true;
}

bool CheckScene(const std::string& folder, const std::string& scene, std::string& error) {
    if (scene.empty()) return error = "--scene: the name is empty", false;
    // The name is tested before it is joined into a path. "Boot" then becomes Scenes/Boot.json
    // under the assets folder.
    if (!SceneManager::IsPlainSceneName(scene))
        return error = "--scene: " + Quoted(scene) + " is not a plain scene name", false;
    std::error_code ec;
    const fs::path file = fs::path(folder) / "Scenes" / (scene + ".json");
    if (!fs::is_regular_file(file, ec))
        return error = "--scene: no scene " + Quoted(scene) + " in " + folder + "/Scenes", false;
    return true;
}

bool CheckDataDir(const std::string& folder, bool given, std::string& error) {
    const std::string option = given ? "--data-dir: " : "the data folder: ";
    if (folder.empty()) return error = option + "the path is empty", false;
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        // Missing parent folders are made too. A path that exists but is a plain file skips this
        // step and fails the folder test below.
        fs::create_directories(folder, ec);
        if (ec) return error = option + "can't create " + folder + ": " + ec.message(), false;
    }
    if (!fs::is_directory(folder, ec)) return error = option + folder + " is not a folder", false;
    std::string reason;
    if (!CanCreateFilesIn(folder, reason))
        return error = option + folder + " can't be written: " + reason, false;
    return true;
}

bool CheckScreenshot(const std::string& file, int frames, std::string& error) {
    if (file.empty()) return error = "--screenshot: the path is empty", false;
    // Only 0 is refused: the default of -1 means no limit, so frames are still drawn.
    if (frames == 0) return error = "--screenshot: no frame is drawn with --frames 0", false;
    std::error_code ec;
    if (fs::is_directory(file, ec)) return error = "--screenshot: " + file + " is a folder", false;
    fs::path folder = fs::path(file).parent_path();
    // A bare name such as "shot.png" has an empty parent path, which stands for the current
    // folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec))
        return error = "--screenshot: the folder " + folder.string() + " does not exist", false;
    // An existing file is opened without truncation so that a failed run leaves it as it was.
    if (fs::exists(file, ec)) {
        int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return error = "--screenshot: " + file + " can't be written: " + std::strerror(errno),
                   false;
        ::close(fd);
        // The folder probe is skipped here because an existing file may be writable in a folder
        // that takes no new ones.
        return true;
    }
    std::string reason;
    if (!CanCreateFilesIn(folder.string(), reason))
        return error = "--screenshot: " + file + " can't be written: " + reason, false;
    return true;
}
}  // namespace

// Options are written straight into out, so after a failure the earlier ones stay set. When an
// option is repeated, the last one wins.
bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop doesn't read it as an option.
        // Whatever stands there is taken, even text that starts with dashes: "--scene --headless"
        // names a scene "--headless".
        auto value = [&](std::string& dst) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            dst = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--offline") {
            out.offline = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ParseInt(v, out.frames) || out.frames < 0)
                return error = "--frames takes a whole number, not " + Quoted(v), false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            int w = 0, h = 0;
            // The npos test must come first, since the substr calls rely on a real position.
            // "540x960" splits into 540 and 960, while "540x960x2" fails because "960x2" is not a
            // number.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) ||
                !ParseInt(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > kMaxWindowSide ||
                h > kMaxWindowSide)
                return error = "--window takes WIDTHxHEIGHT, each from 1 to " +
                               std::to_string(kMaxWindowSide) + ", not " + Quoted(v),
                       false;
            out.windowWidth = w;
            out.windowHeight = h;
        } else if (a == "--screenshot") {
            if (!value(out.screenshotFile)) return false;
            // An empty name has to be refused here, because Check reads an empty screenshotFile as
            // no screenshot wanted. The same holds for assetsDir, where empty selects the built-in
            // folder.
            if (out.screenshotFile.empty()) return error = "--screenshot: the path is empty", false;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            // dataDir is an optional, so an empty value still counts as given, and CheckDataDir
            // refuses it.
            out.dataDir = v;
        } else if (a == "--assets") {
            if (!value(out.assetsDir)) return false;
            if (out.assetsDir.empty()) return error = "--assets: the path is empty", false;
        } else if (a == "--platform") {
            if (!value(out.platform)) return false;
            RuntimePlatform platform{};
            // Only the validity of the name matters here; the parsed value is dropped and the text
            // is kept.
            if (!Application::ParsePlatform(out.platform, platform))
                return error = "--platform: unknown platform " + Quoted(out.platform), false;
        } else if (a == "--scene") {
            if (!value(out.firstScene)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            int s = 0;
            // Read as an int, so the largest seed is INT_MAX and the cast below can't change the
            // value.
            if (!ParseInt(v, s) || s < 0)
                return error = "--seed takes a whole number, not " + Quoted(v), false;
            out.seed = static_cast<unsigned>(s);
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else {
            error = "unknown option " + Quoted(a) + " (--help lists them)";
            return false;
        }
    }
    return true;
}

std::string AppOptions::AssetsFolder() const {
    return assetsDir.empty() ? std::string(DefaultAssetsDir()) : assetsDir;
}

// The order matters: the scene is looked up inside the assets folder, and the data folder, which
// may be created, is touched only after both have passed.
bool AppOptions::Check(std::string& error) const {
    const std::string assets = AssetsFolder();
    if (!CheckAssets(assets, !assetsDir.empty(), error)) return false;
    if (!CheckScene(assets, firstScene, error)) return false;
    if (!CheckDataDir(dataDir ? *dataDir : DataFolder::DefaultPath(), dataDir.has_value(), error))
        return false;
    if (!screenshotFile.empty() && !CheckScreenshot(screenshotFile, frames, error)) return false;
    return true;
}

// Ends without a newline. An option added to Parse needs its place here as well.
std::string AppOptions::Usage() {
    return "usage: zenquill [--headless] [--frames N] [--window WxH] [--screenshot FILE]\n"
           "                [--data-dir DIR] [--assets DIR] [--platform NAME] [--scene NAME]\n"
           "                [--offline] [--seed N]";
}
