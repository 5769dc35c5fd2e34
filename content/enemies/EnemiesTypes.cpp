#include "content/enemies/EnemiesTypes.h"

#include "content/enemies/EnemiesSkinsSetter.h"
#include "content/enemies/EnemyAnimationsController.h"
#include "content/enemies/EnemyBaseShootingBehavior.h"
#include "content/enemies/EnemyCurveShootingBehavior.h"
#include "content/enemies/EnemyLinearShootingBehavior.h"
#include "content/enemies/EnemyShootsManager.h"
#include "content/enemies/EnemySkin.h"
#include "content/enemies/StandardEnemy.h"
#include "engine/data/Reflect.h"

void RegisterEnemiesTypes(TypeRegistry& registry) {
    registry.Register<StandardEnemy>("StandardEnemy");
    registry.Register<EnemyAnimationsController>("EnemyAnimationsController");
    registry.Register<EnemyShootsManager>("EnemyShootsManager");
    registry.Register<EnemyBaseShootingBehavior>("EnemyBaseShootingBehavior");
    registry.Register<EnemyLinearShootingBehavior>("EnemyLinearShootingBehavior");
    registry.Register<EnemyCurveShootingBehavior>("EnemyCurveShootingBehavior");
    registry.Register<Skins::EnemySkin>("Skins.EnemySkin");
    registry.Register<Skins::EnemiesSkinsSetter>("Skins.EnemiesSkinsSetter");
}
