#include "content/enemies/EnemiesTypes.h"

#include "content/enemies/EnemyKillTextManager.h"
#include "content/enemies/HealthPack.h"
#include "content/enemies/StandardEnemy.h"
#include "engine/core/TypeRegistry.h"

void RegisterEnemiesTypes(TypeRegistry& registry) {
    registry.Register<StandardEnemy>("StandardEnemy");
    registry.Register<HealthPack>("HealthPack");
    registry.Register<EnemyKillTextManager>("EnemyKillTextManager");
}
