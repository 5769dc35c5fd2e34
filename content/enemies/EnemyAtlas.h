#pragma once
#include <memory>

#include "content/enemies/EnemySkinType.h"
#include "engine/core/TypeRegistry.h"

namespace Skins {
class SkinAtlas;
}

// One look of a world's look set.
struct EnemyAtlas {
    EnemySkinType enemyAtlasType = EnemySkinType::Default;
    std::shared_ptr<Skins::SkinAtlas> skinAtlas;

    static void Reflect(TypeBuilder<EnemyAtlas>& b);
};
