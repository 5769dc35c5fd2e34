/*
 * Registers the level path prefix and the visuals that concrete ages inherit.
 */
#include "level/data/BaseGameModeData.h"

#include "engine/data/Reflect.h"

void BaseGameModeData::Reflect(TypeBuilder<BaseGameModeData>& b) {
    b.Field("levelsPath", &BaseGameModeData::levelsPath)
        .Field("worldVisuals", &BaseGameModeData::worldVisuals);
}
