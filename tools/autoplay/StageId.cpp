/*
 * Turns stage ids into text and back, and builds the list of shipped stages from the ages' data.
 * Parsing is strict, so a stage that parses has a known age and two positive numbers, but only the
 * list tells whether such a stage exists.
 */
#include "tools/autoplay/StageId.h"

#include <charconv>

#include "engine/core/Core.h"
#include "engine/core/TypeRegistry.h"
#include "level/data/GameModeData.h"
#include "level/data/GameModeDataManager.h"
#include "level/solutions/LevelSolution.h"
#include "tools/autoplay/HeadlessEngine.h"

std::string StageId::Name() const {
    return TypeRegistry::Instance().EnumName(mode) + " " + std::to_string(world) + "_" +
           std::to_string(stage);
}

std::string StageId::Token() const {
    return TypeRegistry::Instance().EnumName(mode) + "_" + std::to_string(world) + "_" +
           std::to_string(stage);
}

namespace {
// Succeeds only when the digits fill the whole text and give a number above zero. An empty text,
// "0", "-1", "1a" and a number too large for an int all fail.
bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && out > 0;
}
}  // namespace

std::optional<StageId> StageId::Parse(const std::string& age, const std::string& numbers) {
    StageId id;
    if (age == "Prehistory") {
        id.mode = GameMode::Prehistory;
    } else if (age == "MiddleAge") {
        id.mode = GameMode::MiddleAge;
    } else {
        return std::nullopt;
    }
    // Splits at the first bar: "2_13" gives world 2 and stage 13, while "1_1_1" fails because its
    // second part, "1_1", isn't wholly a number.
    const size_t bar = numbers.find('_');
    if (bar == std::string::npos) return std::nullopt;
    if (!ReadNumber(std::string_view(numbers).substr(0, bar), id.world) ||
        !ReadNumber(std::string_view(numbers).substr(bar + 1), id.stage))
        return std::nullopt;
    return id;
}

std::vector<ShippedStage> ListShippedStages(const std::string& assetsDir) {
    // A named local, so the engine lives until the function returns, past the last read of the
    // ages' data.
    HeadlessEngine session(assetsDir);
    std::vector<ShippedStage> stages;
    for (IGameModeData* age : GameModeDataManager::instance()->gameModesData) {
        // Generated ages have no end; only authored ones ship stages to prove.
        if (!dynamic_cast<GameModeData*>(age)) continue;
        for (const WorldData& world : age->GetWorlds()) {
            for (const LevelData& level : world.levels) {
                ShippedStage stage;
                // The numbers come from the level's own ids, not from its position in these loops.
                stage.id = {age->GameMode(), level.worldId, level.levelId};
                stage.levelPath = age->GetLevelPath(level);
                stage.solutionPath = LevelSolution::PathFor(stage.levelPath);
                stage.shots = level.AllBullets();
                stages.push_back(stage);
            }
        }
    }
    return stages;
}
