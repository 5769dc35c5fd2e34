/*
 * Gives a test its own copy of the assets tree, where resource paths map to JSON files that can be
 * read, changed and written back.
 */
#include "tests/tools/autoplay/AssetsCopy.h"

#include <fstream>

#include "engine/core/BuildPaths.h"

AssetsCopy::AssetsCopy() {
    std::filesystem::copy(DefaultAssetsDir(), dir_.path(),
                          std::filesystem::copy_options::recursive);
}

std::filesystem::path AssetsCopy::Resource(const std::string& resourcePath) const {
    return dir_.path() / "Resources" / (resourcePath + ".json");
}

nlohmann::ordered_json AssetsCopy::Read(const std::string& resourcePath) const {
    std::ifstream in(Resource(resourcePath));
    // With exceptions off, unparsable text yields a discarded value instead of throwing.
    return nlohmann::ordered_json::parse(in, nullptr, false);
}

void AssetsCopy::Write(const std::string& resourcePath, const nlohmann::ordered_json& json) const {
    std::ofstream(Resource(resourcePath)) << json.dump(2);
}
