#pragma once
#include <string>
#include <vector>

#include "level/data/BaseGameModeData.h"

// An age without end: every absolute level id from 1 up is a level, three to a world. Only the
// templates are authored: the authored worlds follow the naming pattern, and past them the
// repeatable templates come round in list order.
class InfinityGameModeData : public BaseGameModeData {
public:
    static constexpr int LEVELS_IN_WORLD = 3;
    static constexpr int GOLD_BULLETS = 3;

    ::GameMode gameMode = ::GameMode::Non;
    int unlockStars = 0;
    std::vector<WorldData> worldsData;
    // Template names relative to levelsPath.
    std::vector<std::string> repeatableLevels;
    // For the content tools.
    int generateWorlds = 0;
    std::vector<std::string> copyLevelsNames;
    int MAX_WORLD_ID = 2147483547;

    ::GameMode GameMode() const override { return gameMode; }
    int OverallLevels() const override { return 2147483647; }
    int UnlockStars() const override { return unlockStars; }
    std::optional<WorldData> GetLastWorld() const override { return GetWorld(MAX_WORLD_ID); }
    std::optional<LevelData> GetLevel(int absoluteLevelId) const override;
    std::string GetLevelPath(const LevelData& levelData) const override;
    std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const override;
    std::optional<WorldData> GetWorld(int worldId) const override;
    std::vector<LevelData> GetWorldLevels(int worldId) const override;
    std::vector<WorldData> GetWorlds() const override { return worldsData; }
    bool IsLastWorldLevel(int absoluteLevelId) const override;
    int TotalStarsCountInMode() const override { return 2147483647; }

    static void Reflect(TypeBuilder<InfinityGameModeData>& b);
};
