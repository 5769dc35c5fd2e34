#include "content/projectiles/ProjectilesTypes.h"

#include "content/projectiles/ArkebuzBulletBehavior.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/BulletPathChanger.h"
#include "content/projectiles/BulletproofGlassBehaviour.h"
#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/IBullet.h"
#include "content/projectiles/ReflectShield.h"
#include "content/projectiles/SpearBehaviour.h"
#include "content/projectiles/TargetedMissile.h"
#include "engine/data/Reflect.h"

void RegisterProjectilesTypes(TypeRegistry& registry) {
    registry.Register<IBullet>("IBullet");
    registry.Register<BulletBehaviour>("BulletBehaviour");
    registry.Register<ArkebuzBulletBehavior>("ArkebuzBulletBehavior");
    registry.Register<ReflectShield>("ReflectShield");
    registry.Register<BulletPathChanger>("BulletPathChanger");
    registry.Register<BulletproofGlassBehaviour>("BulletproofGlassBehaviour");
    registry.Register<GrenadeBehaviour>("GrenadeBehaviour");
    registry.Register<SpearBehaviour>("SpearBehaviour");
    registry.Register<TargetedMissile>("TargetedMissile");
}
