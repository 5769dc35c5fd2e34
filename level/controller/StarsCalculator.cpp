/*
 * Turns the shots left into a star rating and then caps it by the lives left.
 */
#include "level/controller/StarsCalculator.h"

#include <algorithm>

#include "foundation/globals/LevelData.h"

int StarsCalculator::CalculateStars(const LevelData& levelData, int bulletsLeft, int lifes) {
    return std::min(lifes == 2 ? 3 : 2, GetBulletStars(levelData, bulletsLeft));
}

int StarsCalculator::GetBulletStars(const LevelData& levelData, int bulletsLeft) {
    const int spent = levelData.AllBullets() - bulletsLeft;
    if (spent <= levelData.extraBulletsCount) return 3;
    // The normal shots: AllBullets less the extra ones, never 0.
    const int normal = levelData.AllBullets() - levelData.extraBulletsCount;
    // With 10 shots, 2 of them extra, and 4 left, 6 were spent and 4 / 8 gives 50 %, so one star.
    const float percent = static_cast<float>(bulletsLeft) / static_cast<float>(normal) * 100.0f;
    if (percent >= 60) return 2;
    if (percent >= 30) return 1;
    return 0;
}
