#include "level/hero/HeroTypes.h"

#include "engine/core/TypeRegistry.h"
#include "level/hero/ArkebuzManAnimations.h"
#include "level/hero/CharacterBulletShoot.h"
#include "level/hero/CharacterRenderer.h"
#include "level/hero/CharacterShotgunShoot.h"
#include "level/hero/PlayerAnimations.h"
#include "level/hero/ThrowTrajectory.h"

void RegisterHeroTypes(TypeRegistry& registry) {
    registry.Register<PlayerAnimations>("PlayerAnimations");
    registry.Register<ThrowTrajectory>("ThrowTrajectory");
    registry.Register<CharacterBulletShoot>("CharacterBulletShoot");
    registry.Register<CharacterShotgunShoot>("CharacterShotgunShoot");
    registry.Register<ArkebuzManAnimations>("ArkebuzManAnimations");
    registry.Register<CharacterRenderer>("CharacterRenderer");
}
