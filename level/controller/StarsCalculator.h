#pragma once

struct LevelData;

// Stars from the shots and lives left. The level flow counts its stars otherwise; this rule is
// kept for content that asks.
class StarsCalculator {
public:
    StarsCalculator() = delete;

    // At most 3 with both lives left, else at most 2.
    static int CalculateStars(const LevelData& levelData, int bulletsLeft, int lifes);
    // 3 while no more than the extra shots were spent; otherwise by the share of normal shots
    // left: 2 from 60 %, 1 from 30 %, else 0.
    static int GetBulletStars(const LevelData& levelData, int bulletsLeft);
};
