#pragma once
#include "engine/core/Core.h"

// Rides on a bullet and counts the enemies that one bullet killed. Only the count is declared
// so far; the achievement it feeds comes later.
class EnemiesShotWithOneBullet : public MonoBehaviour {
public:
    int oneShotKills = 0;
    static constexpr int oneShotKillsThreshold_1 = 2;

    void EnemyKilled();
};
