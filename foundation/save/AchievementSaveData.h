#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"

// One achievement's progress, kept in the player's save data.
struct AchievementSaveData {
    std::string GPGSName;
    std::string GPGSId;
    bool revealed = false;
    float completionValue = 0;
    float valueNeededToUnlock = 0;
    bool isRewardClaimed = false;
    int coinsReward = 0;
    std::string lastSaved;

    static void Reflect(TypeBuilder<AchievementSaveData>& b);
};
