/*
 * Enters the hero types into a type registry, each under a fixed string name. RegisterHeroTypes is
 * the single entry point, and the includes above it supply the definitions its template calls are
 * made with. It keeps no state of its own; everything goes into the registry passed in.
 */
#include "level/hero/HeroTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Reflect.h"
#include "level/hero/AnimReadyToShootAnimEvents.h"
#include "level/hero/AnimationEvents.h"
#include "level/hero/ArkebuzManAnimations.h"
#include "level/hero/CharacterAnimations.h"
#include "level/hero/CharacterBulletShoot.h"
#include "level/hero/CharacterForce.h"
#include "level/hero/CharacterRenderer.h"
#include "level/hero/CharacterRendererScaler.h"
#include "level/hero/CharacterShotgunShoot.h"
#include "level/hero/CharacterThrower.h"
#include "level/hero/DirectionAimer.h"
#include "level/hero/DisplayHP_UI.h"
#include "level/hero/ForceInteractor.h"
#include "level/hero/GrenadeThrower.h"
#include "level/hero/LookAtAimer.h"
#include "level/hero/Luchador.h"
#include "level/hero/LuchadorAnimations.h"
#include "level/hero/PlayeAnimations.h"
#include "level/hero/PlayerAnimations.h"
#include "level/hero/ProjectileShooter.h"
#include "level/hero/RigidBody2DData.h"
#include "level/hero/RotateToAimDirection.h"
#include "level/hero/SpearManAnimations.h"
#include "level/hero/SpearThrower.h"
#include "level/hero/StandardHero.h"
#include "level/hero/ThrowTrajectory.h"

// The strings are independent of the C++ names, so renaming a class leaves its registered name
// alone, while editing a string changes it. A new type needs both its include and a line here.
void RegisterHeroTypes(TypeRegistry& registry) {
    // An abstract class, as its play methods are pure virtual. It is registered all the same, and
    // SpearManAnimations names it as its base in Reflect.
    registry.Register<PlayerAnimations>("PlayerAnimations");
    registry.Register<ThrowTrajectory>("ThrowTrajectory");
    registry.Register<CharacterBulletShoot>("CharacterBulletShoot");
    registry.Register<CharacterShotgunShoot>("CharacterShotgunShoot");
    registry.Register<ArkebuzManAnimations>("ArkebuzManAnimations");
    registry.Register<CharacterRenderer>("CharacterRenderer");
    registry.Register<CharacterRendererScaler>("CharacterRendererScaler");
    registry.Register<LookAtAimer>("LookAtAimer");
    registry.Register<DirectionAimer>("DirectionAimer");
    registry.Register<RotateToAimDirection>("RotateToAimDirection");
    registry.Register<CharacterAnimations>("CharacterAnimations");
    registry.Register<StandardHero>("StandardHero");
    registry.Register<DisplayHP_UI>("DisplayHP_UI");
    registry.Register<AnimationEvents>("AnimationEvents");
    // One letter short of PlayerAnimations and a separate type with its own header, so the two
    // entries are not duplicates.
    registry.Register<PlayeAnimations>("PlayeAnimations");
    registry.Register<AnimReadyToShootAnimEvents>("AnimReadyToShootAnimEvents");
    registry.Register<Luchador>("Luchador");
    registry.Register<CharacterThrower>("CharacterThrower");
    registry.Register<LuchadorAnimations>("LuchadorAnimations");
    // Its Reflect lists the shared skeletal fields itself and goes straight to PlayerAnimations as
    // base, without naming SkeletalAimAnimations, which has no entry here.
    registry.Register<SpearManAnimations>("SpearManAnimations");
    registry.Register<SpearThrower>("SpearThrower");
    registry.Register<GrenadeThrower>("GrenadeThrower");
    registry.Register<ProjectileShooter>("ProjectileShooter");
    // Types inside a namespace are registered with a dot where C++ writes two colons. This one is
    // a plain struct, not a MonoBehaviour.
    registry.Register<ForceMode::RigidBody2DData>("ForceMode.RigidBody2DData");
    registry.Register<ForceMode::ForceInteractor>("ForceMode.ForceInteractor");
    registry.Register<ForceMode::CharacterForce>("ForceMode.CharacterForce");
}
