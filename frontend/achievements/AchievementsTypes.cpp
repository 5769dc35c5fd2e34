/*
 * Puts the bullet's kill counter into the type registry under its own class name.
 */
#include "frontend/achievements/AchievementsTypes.h"

#include "engine/data/Reflect.h"
#include "frontend/achievements/EnemiesShotWithOneBullet.h"

void RegisterAchievementsTypes(TypeRegistry& registry) {
    registry.Register<EnemiesShotWithOneBullet>("EnemiesShotWithOneBullet");
}
