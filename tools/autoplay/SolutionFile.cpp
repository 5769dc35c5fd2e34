/*
 * Maps resource paths to JSON files and writes a stage's solution as such a file. The writer
 * builds the whole document in memory, writes it beside the target and renames it into place, so a
 * failure to open the temporary file leaves the old solution as it was.
 */
#include "tools/autoplay/SolutionFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/BuildPaths.h"

std::filesystem::path ResourceFile(const std::string& assetsDir, const std::string& path) {
    const std::filesystem::path assets = assetsDir.empty() ? DefaultAssetsDir() : assetsDir;
    return assets / "Resources" / (path + ".json");
}

bool WriteSolutionFile(const std::filesystem::path& file, uint32_t seed, int stars,
                       const std::vector<SolutionShot>& shots, std::string& error) {
    // ordered_json keeps the keys in the order they are set, so the same shots give the same text.
    nlohmann::ordered_json json;
    json["type"] = "LevelSolution";
    json["seed"] = seed;
    json["stars"] = stars;
    json["shots"] = nlohmann::ordered_json::array();
    for (const SolutionShot& shot : shots) {
        nlohmann::ordered_json entry{{"angle", shot.angle}, {"length", shot.length}};
        // Straight shots keep the short form older files have.
        if (!shot.turns.empty()) {
            entry["turns"] = nlohmann::ordered_json::array();
            for (const SteerTurn& turn : shot.turns)
                entry["turns"].push_back({{"after", turn.after}, {"angle", turn.angle}});
        }
        if (shot.wait > 0) entry["wait"] = shot.wait;
        json["shots"].push_back(std::move(entry));
    }

    std::error_code ec;
    // An error here is not reported by itself: without the folder, opening the temporary file
    // fails below and sets error.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // The message has to be built before this call, which overwrites ec.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
