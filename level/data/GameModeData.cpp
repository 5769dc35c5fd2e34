/*
 * Answers questions about an age from its authored list of worlds. Queries by absolute level id go
 * through WorldContaining and queries by world id through FindWorld; both scan the list from the
 * front and stop at the first match. The public methods hand out copies of what was found.
 * GetLevel and GetWorld report an unknown id by an empty optional.
 */
#include "level/data/GameModeData.h"

#include "engine/data/Reflect.h"

#include "engine/core/Log.h"
#include "level/data/Int32Wrap.h"
#include "level/data/LevelsBuilder.h"

int GameModeData::OverallLevels() const {
    int count = 0;
    for (const WorldData& world : worldsData) count = Int32Wrap::Add(count, world.LevelsAmount());
    return count;
}

int GameModeData::TotalStarsCountInMode() const {
    return Int32Wrap::Mul(OverallLevels(), 3);
}

std::optional<WorldData> GameModeData::GetLastWorld() const {
    const WorldData* last = nullptr;
    // The strict comparison keeps the earlier entry when two worlds share the highest id, which is
    // also the one GetWorld finds below.
    for (const WorldData& world : worldsData)
        if (!last || world.worldId > last->worldId) last = &world;
    if (!last) return std::nullopt;
    return GetWorld(last->worldId);
}

std::optional<LevelData> GameModeData::GetLevel(int absoluteLevelId) const {
    const WorldData* world = WorldContaining(absoluteLevelId);
    if (!world) return std::nullopt;
    // The dereference relies on ContainsAbsoluteLevel and GetAbsoluteLevel agreeing about which
    // ids a world holds.
    return *world->GetAbsoluteLevel(absoluteLevelId);
}

std::string GameModeData::GetLevelPath(const LevelData& levelData) const {
    return LevelsFactory::LevelsBuilder::GetLevelPath(levelsPath, levelData.worldId,
                                                      levelData.levelId);
}

std::pair<int, int> GameModeData::GetLevelSequenceNumbers(int absoluteLevelId) const {
    const WorldData* world = WorldContaining(absoluteLevelId);
    if (!world) {
        Log::Error("GameModeData: " + name() + " has no level " + std::to_string(absoluteLevelId));
        return {0, 0};
    }
    // Counts the entries before the level, so the index follows list order and not levelId: the
    // second of three levels gives {1, 3}.
    int index = 0;
    for (const LevelData& level : world->levels) {
        if (level.absoluteLevelId == absoluteLevelId) break;
        ++index;
    }
    return {index, world->LevelsAmount()};
}

std::optional<WorldData> GameModeData::GetWorld(int worldId) const {
    const WorldData* world = FindWorld(worldId);
    if (!world) return std::nullopt;
    return *world;
}

std::vector<LevelData> GameModeData::GetWorldLevels(int worldId) const {
    const WorldData* world = FindWorld(worldId);
    if (!world) {
        Log::Error("GameModeData: " + name() + " has no world " + std::to_string(worldId));
        return {};
    }
    return world->levels;
}

bool GameModeData::IsLastWorldLevel(int absoluteLevelId) const {
    auto level = GetLevel(absoluteLevelId);
    if (!level) {
        Log::Error("GameModeData: " + name() + " has no level " + std::to_string(absoluteLevelId));
        // An unknown level counts as the last of its world.
        return true;
    }
    // The level is the last when the following absolute id is missing or lies in another world: if
    // worlds 1 and 2 hold ids 1 to 3 and 4 to 6, id 3 is last and id 2 is not.
    auto next = GetLevel(Int32Wrap::Add(absoluteLevelId, 1));
    return !next || next->worldId != level->worldId;
}

const WorldData* GameModeData::FindWorld(int worldId) const {
    for (const WorldData& world : worldsData)
        if (world.worldId == worldId) return &world;
    return nullptr;
}

const WorldData* GameModeData::WorldContaining(int absoluteLevelId) const {
    for (const WorldData& world : worldsData)
        if (world.ContainsAbsoluteLevel(absoluteLevelId)) return &world;
    return nullptr;
}

void GameModeData::Reflect(TypeBuilder<GameModeData>& b) {
    b.Base<BaseGameModeData>()
        .Field("gameMode", &GameModeData::gameMode)
        .Field("unlockStars", &GameModeData::unlockStars)
        .Field("worldsData", &GameModeData::worldsData);
}
