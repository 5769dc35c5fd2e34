/*
 * Loads and parses JSON files by resource path and takes the last name from such a path.
 */
#include "engine/anim/JsonAsset.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Resources.h"

namespace json_asset {

bool Read(const std::string& path, ordered_json& out, std::string& label) {
    // Set before the lookup, so callers can name the file even when it is missing.
    label = "Resources/" + path + ".json";
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!JsonReader::Read(text.view(), out)) {
        Log::Error(label + ": not valid JSON.");
        return false;
    }
    return true;
}

std::string Stem(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace json_asset
