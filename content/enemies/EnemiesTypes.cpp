#include "content/enemies/EnemiesTypes.h"

#include "content/enemies/StandardEnemy.h"
#include "engine/core/TypeRegistry.h"

void RegisterEnemiesTypes(TypeRegistry& registry) {
    registry.Register<StandardEnemy>("StandardEnemy");
}
