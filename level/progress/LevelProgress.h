#pragma once
#include <vector>

#include "engine/core/TypeRegistry.h"

// The best stars won on one level of an age and whether it can be played.
struct LevelProgress {
    int absoluteLevelId = 0;
    int levelScore = 0;  // 0 to 3
    bool isLocked = false;

    LevelProgress() = default;
    // An unlocked entry.
    LevelProgress(int absoluteLevelId, int levelScore)
        : absoluteLevelId(absoluteLevelId), levelScore(levelScore) {}
    // An entry with score 0.
    LevelProgress(int absoluteLevelId, bool isLocked)
        : absoluteLevelId(absoluteLevelId), isLocked(isLocked) {}

    void setUnlocked() { isLocked = false; }

    static void Reflect(TypeBuilder<LevelProgress>& b);
};

// The text of a progress file.
struct LvlStatusListSerializable {
    std::vector<LevelProgress> LevelsCompleted;

    static void Reflect(TypeBuilder<LvlStatusListSerializable>& b);
};
