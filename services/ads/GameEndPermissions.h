#pragma once

// The rules and counters around the end of a level. Only the counters the level flow and the
// end panels keep, and the level-end gate (which answers no), stand so far.
class GameEndPermissions {
public:
    GameEndPermissions() = delete;

    // A level scene started; saved at once.
    static void IncreaseLevelsCounter();
    // An end panel was shown; saved at once.
    static void IncreaseCompletedGames();
    // Whether an interstitial follows the stage just won: never.
    static bool RequestAd(bool won);
};
