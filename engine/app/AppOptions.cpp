#include "engine/app/AppOptions.h"

#include <charconv>

namespace {
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
                return error = "--frames takes a whole number", false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) ||
                !ParseInt(v.substr(x + 1), h) || w <= 0 || h <= 0)
                return error = "--window takes WIDTHxHEIGHT", false;
            out.windowWidth = w;
            out.windowHeight = h;
        } else if (a == "--screenshot") {
            if (!value(out.screenshotFile)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(out.assetsDir)) return false;
        } else if (a == "--platform") {
            if (!value(out.platform)) return false;
        } else if (a == "--scene") {
            if (!value(out.firstScene)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            int s = 0;
            if (!ParseInt(v, s) || s < 0) return error = "--seed takes a whole number", false;
            out.seed = static_cast<unsigned>(s);
        } else if (a == "--help" || a == "-h") {
            error = Usage();
            return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

std::string AppOptions::Usage() {
    return "usage: zenquill [--headless] [--frames N] [--window WxH] [--screenshot FILE]\n"
           "                [--data-dir DIR] [--assets DIR] [--platform NAME] [--scene NAME]\n"
           "                [--offline] [--seed N]";
}
