/*
 * Holds an age whose worlds and levels are listed in data, and answers the IGameModeData queries
 * by searching that list.
 */
#pragma once
#include <vector>

#include "level/data/BaseGameModeData.h"

// An age of authored worlds.
class GameModeData : public BaseGameModeData {
public:
    ::GameMode gameMode = ::GameMode::Non;
    int unlockStars = 0;
    // With duplicate ids the entry nearest the front wins. The last world is the one with the
    // highest id, whatever its position.
    std::vector<WorldData> worldsData;

    ::GameMode GameMode() const override { return gameMode; }
    int OverallLevels() const override;
    int UnlockStars() const override { return unlockStars; }
    std::optional<WorldData> GetLastWorld() const override;
    std::optional<LevelData> GetLevel(int absoluteLevelId) const override;
    std::string GetLevelPath(const LevelData& levelData) const override;
    std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const override;
    std::optional<WorldData> GetWorld(int worldId) const override;
    std::vector<LevelData> GetWorldLevels(int worldId) const override;
    std::vector<WorldData> GetWorlds() const override { return worldsData; }
    bool IsLastWorldLevel(int absoluteLevelId) const override;
    int TotalStarsCountInMode() const override;

    static void Reflect(TypeBuilder<GameModeData>& b);

private:
    // Both lookups return a pointer into worldsData, or nullptr without a match; changing the
    // vector can leave it dangling.
    const WorldData* FindWorld(int worldId) const;
    const WorldData* WorldContaining(int absoluteLevelId) const;
};
