#include "content/npc/NpcTypes.h"

#include "content/npc/DeathCause.h"
#include "content/npc/EnemyController.h"
#include "content/npc/EnemyType.h"
#include "content/npc/NPCEntity.h"
#include "engine/core/TypeRegistry.h"

void RegisterNpcTypes(TypeRegistry& registry) {
    registry.RegisterEnum<DeathCause>({
        {"Bullet", static_cast<int>(DeathCause::Bullet)},
        {"Grenade", static_cast<int>(DeathCause::Grenade)},
        {"OtherEnemy", static_cast<int>(DeathCause::OtherEnemy)},
        {"OtherObject", static_cast<int>(DeathCause::OtherObject)},
        {"DeadlySaw", static_cast<int>(DeathCause::DeadlySaw)},
        {"OutOfCamera", static_cast<int>(DeathCause::OutOfCamera)},
        {"Explosion", static_cast<int>(DeathCause::Explosion)},
        {"Laser", static_cast<int>(DeathCause::Laser)},
    });
    registry.RegisterEnum<EnemyType>({
        {"Standard", static_cast<int>(EnemyType::Standard)},
        {"Big", static_cast<int>(EnemyType::Big)},
        {"Boss", static_cast<int>(EnemyType::Boss)},
    });
    registry.Register<NPCEntity>("NPCEntity");
    registry.Register<EnemyController>("EnemyController");
}
