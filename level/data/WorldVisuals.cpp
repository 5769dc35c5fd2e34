/*
 * Binds the three address strings of a world's look to the field names they have in reflected
 * data.
 */
#include "level/data/WorldVisuals.h"

#include "engine/data/Reflect.h"

void WorldVisuals::Reflect(TypeBuilder<WorldVisuals>& b) {
    b.Field("WorldBackground", &WorldVisuals::WorldBackground)
        .Field("GroundSpriteShape", &WorldVisuals::GroundSpriteShape)
        .Field("enemySkins", &WorldVisuals::enemySkins);
}
