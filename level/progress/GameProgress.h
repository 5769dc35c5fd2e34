#pragma once
#include <map>

#include "foundation/framework/Singleton.h"
#include "foundation/globals/GameMode.h"
#include "level/progress/GameModeProgress.h"

// The player's progress through the levels, one GameModeProgress per age, loaded once at
// creation and written after every change. Ages are always walked Prehistory, then MiddleAge.
class GameProgress : public Singleton<GameProgress> {
public:
    std::map<GameMode, GameModeProgress> gameModesProgress;

    void Awake() override;

    // nullptr, with an error logged, for an age without progress.
    GameModeProgress* GetProgress(GameMode mode);
    void SetProgress(GameMode mode, int level, int score);
    int AcquiredStarsCount();
    // The first age whose last unlocked level can be played; nullptr once every age is
    // finished.
    GameModeProgress* GetActualProgress();
    // The progress number shown to the player: the world reached, counted over both ages.
    int GetCurrentAbsoluteLvl();
    void DeleteProgress();
};
