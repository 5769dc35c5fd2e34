/*
 * Enters the projectile components into the registry the caller passes in, each under a string
 * equal to its class name. Nothing is kept here between calls. The includes supply the class
 * definitions that the Register template is used with.
 */
#include "content/projectiles/ProjectilesTypes.h"

#include "content/projectiles/ArkebuzBulletBehavior.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/BulletPathChanger.h"
#include "content/projectiles/BulletproofGlassBehaviour.h"
#include "content/projectiles/Cannon.h"
#include "content/projectiles/CannonBall.h"
#include "content/projectiles/ChairAmmo.h"
#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/GrenadeCountdown.h"
#include "content/projectiles/IBullet.h"
#include "content/projectiles/PiercedWithSpear.h"
#include "content/projectiles/ReflectShield.h"
#include "content/projectiles/RocketBehaviour.h"
#include "content/projectiles/RocketFiredEffectController.h"
#include "content/projectiles/RocketProjectileLookAtController.h"
#include "content/projectiles/SpearBehaviour.h"
#include "content/projectiles/SpearBodyColision.h"
#include "content/projectiles/SpearHeadColision.h"
#include "content/projectiles/TargetedMissile.h"
#include "engine/data/Reflect.h"

void RegisterProjectilesTypes(TypeRegistry& registry) {
    // Shoot and ShootOnPath are pure virtual, so no object can be of exactly this type;
    // SpearBehaviour names it as its base in Reflect.
    registry.Register<IBullet>("IBullet");
    registry.Register<BulletBehaviour>("BulletBehaviour");
    // The string is written out separately from the template argument, so the compiler does not
    // notice if one is renamed without the other. Spellings such as this one and "Colision" are
    // part of the names.
    registry.Register<ArkebuzBulletBehavior>("ArkebuzBulletBehavior");
    registry.Register<ReflectShield>("ReflectShield");
    registry.Register<BulletPathChanger>("BulletPathChanger");
    registry.Register<BulletproofGlassBehaviour>("BulletproofGlassBehaviour");
    registry.Register<GrenadeBehaviour>("GrenadeBehaviour");
    registry.Register<SpearBehaviour>("SpearBehaviour");
    registry.Register<TargetedMissile>("TargetedMissile");
    registry.Register<Cannon>("Cannon");
    registry.Register<CannonBall>("CannonBall");
    registry.Register<ChairAmmo>("ChairAmmo");
    registry.Register<GrenadeCountdown>("GrenadeCountdown");
    // Has no fields; SpearBehaviour adds it to ragdolls at run time.
    registry.Register<PiercedWithSpear>("PiercedWithSpear");
    registry.Register<RocketBehaviour>("RocketBehaviour");
    registry.Register<RocketFiredEffectController>("RocketFiredEffectController");
    registry.Register<RocketProjectileLookAtController>("RocketProjectileLookAtController");
    registry.Register<SpearBodyColision>("SpearBodyColision");
    registry.Register<SpearHeadColision>("SpearHeadColision");
}
