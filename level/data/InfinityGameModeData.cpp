/*
 * Computes levels and worlds from their numbers, where an authored age searches a list. GetLevel
 * and GetWorld return a value for every id, so the other methods dereference their results without
 * a check. GetLevelPath consults the authored worlds to choose between a path by the naming
 * pattern and a repeatable template.
 */
#include "level/data/InfinityGameModeData.h"

#include "engine/data/Reflect.h"

#include "engine/core/Log.h"
#include "level/data/Int32Wrap.h"
#include "level/data/LevelsBuilder.h"

std::optional<LevelData> InfinityGameModeData::GetLevel(int absoluteLevelId) const {
    // Absolute ids start at 1, so they are shifted to 0 before dividing: id 6 gives index 5, which
    // is world 2, level 3, and id 7 gives index 6, which is world 3, level 1.
    const int index = Int32Wrap::Sub(absoluteLevelId, 1);
    LevelData level;
    level.worldId = index / LEVELS_IN_WORLD + 1;
    level.levelId = index % LEVELS_IN_WORLD + 1;
    level.absoluteLevelId = absoluteLevelId;
    level.extraBulletsCount = GOLD_BULLETS;
    return level;
}

std::optional<WorldData> InfinityGameModeData::GetWorld(int worldId) const {
    WorldData world;
    world.worldId = worldId;
    const int last = Int32Wrap::Mul(LEVELS_IN_WORLD, worldId);
    for (int levelId = 1; levelId <= LEVELS_IN_WORLD; ++levelId) {
        LevelData level;
        level.worldId = worldId;
        level.levelId = levelId;
        // Counts back from the world's last id: world 4 ends at 12, so its levels get 10, 11 and
        // 12, the same ids that GetLevel assigns to world 4.
        level.absoluteLevelId = Int32Wrap::Sub(last, LEVELS_IN_WORLD - levelId);
        level.extraBulletsCount = GOLD_BULLETS;
        world.AddLevel(level);
    }
    return world;
}

std::vector<LevelData> InfinityGameModeData::GetWorldLevels(int worldId) const {
    return GetWorld(worldId)->levels;
}

std::pair<int, int> InfinityGameModeData::GetLevelSequenceNumbers(int absoluteLevelId) const {
    // The index counts from 0: id 5 gives 4 % 3 = 1, the second of three.
    return {Int32Wrap::Sub(absoluteLevelId, 1) % LEVELS_IN_WORLD, LEVELS_IN_WORLD};
}

bool InfinityGameModeData::IsLastWorldLevel(int absoluteLevelId) const {
    auto level = GetLevel(absoluteLevelId);
    auto next = GetLevel(Int32Wrap::Add(absoluteLevelId, 1));
    return next->worldId != level->worldId;
}

std::string InfinityGameModeData::GetLevelPath(const LevelData& levelData) const {
    bool anyWorld = false;
    int lastAuthored = 0;
    for (const WorldData& world : worldsData) {
        // The first entry sets the maximum whatever its id; anyWorld tells an empty list from a
        // highest id of 0.
        if (!anyWorld || world.worldId > lastAuthored) lastAuthored = world.worldId;
        anyWorld = true;
    }
    if (anyWorld && levelData.worldId <= lastAuthored)
        return LevelsFactory::LevelsBuilder::GetLevelPath(levelsPath, levelData.worldId,
                                                          levelData.levelId);
    // This check must come before the remainder below, which would otherwise divide by zero.
    if (repeatableLevels.empty()) {
        Log::Error("InfinityGameModeData: " + name() + " has no repeatable levels for level " +
                   std::to_string(levelData.absoluteLevelId));
        return {};
    }
    const int lastAuthoredLevel = Int32Wrap::Mul(LEVELS_IN_WORLD, lastAuthored);
    const int count = static_cast<int>(repeatableLevels.size());
    // Takes the position past the last authored level and wraps it round the template list: with 2
    // authored worlds and 4 templates, id 12 gives 12 - 6 - 1 = 5, and 5 % 4 picks index 1.
    int i = Int32Wrap::Sub(Int32Wrap::Sub(levelData.absoluteLevelId, lastAuthoredLevel), 1) % count;
    // Only a level whose ids disagree lands below the authored ones; keep it in range.
    if (i < 0) i += count;
    return levelsPath + repeatableLevels[i];
}

void InfinityGameModeData::Reflect(TypeBuilder<InfinityGameModeData>& b) {
    b.Base<BaseGameModeData>()
        .Field("gameMode", &InfinityGameModeData::gameMode)
        .Field("unlockStars", &InfinityGameModeData::unlockStars)
        .Field("worldsData", &InfinityGameModeData::worldsData)
        .Field("repeatableLevels", &InfinityGameModeData::repeatableLevels)
        .Field("generateWorlds", &InfinityGameModeData::generateWorlds)
        .Field("copyLevelsNames", &InfinityGameModeData::copyLevelsNames)
        .Field("MAX_WORLD_ID", &InfinityGameModeData::MAX_WORLD_ID);
}
