#pragma once
#include <optional>

#include "foundation/globals/GameMode.h"
#include "foundation/globals/LevelData.h"
#include "foundation/globals/SinglePlayerGameData.h"

// The hand-over of the level to play (Globals.gameData) and the rules around choosing it.
class GameplayeHelper {
public:
    // The level the level scene plays next.
    static void InitializeGameData(GameMode mode, std::optional<LevelData> levelData);
    // Looks the level up in the age's data and stores it, also when there is none.
    static std::optional<LevelData> InitializeGameData(GameMode mode, int absoluteLevelID);
    // The age's level after the current one, or none.
    static std::optional<LevelData> GetNextLevel(const SinglePlayerGameData& currentData);
    // Whether the next level is still locked; its entry is added in memory when missing.
    static bool CanLevelBeSkipped(GameMode mode, const LevelData& levelData);
    static int GetMoneyForStars(int stars);
    // The coins for stars above the old best.
    static int GetWonMoney(int oldStars, int currentStars);
    static bool IsFirstEnter(const LevelData& unlockedLevel);
    static bool NeedShowPapers(const LevelData& data);
};
