#pragma once

enum class BossType : int { Rock = 0, Gorvane = 1, Fennick = 2 };

// A boss fight. A level holding one starts with the player's input off; the boss switches it on
// when its fight starts.
class IBoss {
public:
    virtual ~IBoss() = default;
    virtual void StartFight() = 0;
    virtual BossType Boss() const = 0;
};
