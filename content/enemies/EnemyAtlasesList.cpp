/*
 * Finds a world's skin atlas by look type with a linear search, and describes the list and its
 * entries for reflection.
 */
#include "content/enemies/EnemyAtlasesList.h"

#include "engine/data/Reflect.h"
#include "frontend/skins/SkinAtlas.h"

Skins::SkinAtlas* EnemyAtlasesList::GetEnemySkinAtlas(EnemySkinType type) const {
    for (const EnemyAtlas& entry : enemyAtlases) {
        // The first match decides, even if its atlas is null; later duplicates are not tried.
        if (entry.enemyAtlasType == type) return entry.skinAtlas.get();
    }
    return nullptr;
}

void EnemyAtlas::Reflect(TypeBuilder<EnemyAtlas>& b) {
    b.Field("enemyAtlasType", &EnemyAtlas::enemyAtlasType)
        .Field("skinAtlas", &EnemyAtlas::skinAtlas);
}

void EnemyAtlasesList::Reflect(TypeBuilder<EnemyAtlasesList>& b) {
    b.Field("enemyAtlases", &EnemyAtlasesList::enemyAtlases);
}
