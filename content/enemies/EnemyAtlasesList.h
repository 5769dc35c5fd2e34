#pragma once
#include <vector>

#include "content/enemies/EnemyAtlas.h"
#include "engine/data/ScriptableObject.h"

// A world's enemy looks, by look type.
class EnemyAtlasesList : public ScriptableObject {
public:
    std::vector<EnemyAtlas> enemyAtlases;

    // The atlas of the first entry of that type; null when the world has none.
    Skins::SkinAtlas* GetEnemySkinAtlas(EnemySkinType type) const;

    static void Reflect(TypeBuilder<EnemyAtlasesList>& b);
};
