/*
 * Counts kills on the component itself, one for each call, starting from zero.
 */
#include "frontend/achievements/EnemiesShotWithOneBullet.h"

void EnemiesShotWithOneBullet::EnemyKilled() {
    ++oneShotKills;
}
