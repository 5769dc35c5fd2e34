/*
 * Binds the four level numbers to names; AllBullets is computed from extraBulletsCount and needs
 * no field.
 */
#include "foundation/globals/LevelData.h"

#include "engine/data/Reflect.h"

void LevelData::Reflect(TypeBuilder<LevelData>& b) {
    b.Field("worldId", &LevelData::worldId)
        .Field("levelId", &LevelData::levelId)
        .Field("absoluteLevelId", &LevelData::absoluteLevelId)
        .Field("extraBulletsCount", &LevelData::extraBulletsCount);
}
