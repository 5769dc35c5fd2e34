/*
 * Enters the NPC enums and behaviours in the type registry under text names.
 */
#include "content/npc/NpcTypes.h"

#include "content/npc/DeathCause.h"
#include "content/npc/EnemyController.h"
#include "content/npc/EnemyType.h"
#include "content/npc/NPCEntity.h"
#include "engine/data/Reflect.h"

void RegisterNpcTypes(TypeRegistry& registry) {
    // Each name is written out by hand beside its value, so a cause added to the enum has no name
    // in the registry until it gets a line here.
    registry.RegisterEnum<DeathCause>({
        {"Bullet", DeathCause::Bullet},
        {"Grenade", DeathCause::Grenade},
        {"OtherEnemy", DeathCause::OtherEnemy},
        {"OtherObject", DeathCause::OtherObject},
        {"DeadlySaw", DeathCause::DeadlySaw},
        {"OutOfCamera", DeathCause::OutOfCamera},
        {"Explosion", DeathCause::Explosion},
        {"Laser", DeathCause::Laser},
    });
    registry.RegisterEnum<EnemyType>({
        {"Standard", EnemyType::Standard},
        {"Big", EnemyType::Big},
        {"Boss", EnemyType::Boss},
    });
    registry.Register<NPCEntity>("NPCEntity");
    registry.Register<EnemyController>("EnemyController");
}
