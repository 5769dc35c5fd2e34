#pragma once

// How the bosses switch the player's input. A boss's hit, teleport or rise ends after a delay;
// by then the level may be ending, and switching input back on would let the player aim over
// the end panel.
class BossInput {
public:
    static void Disable();
    // Nothing once the level's stage is ending.
    static void Enable();
    static bool StageEnding();
};
