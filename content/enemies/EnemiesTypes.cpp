/*
 * Enters the enemy module's enums and classes in the type registry under string names. The enums
 * come first, then the components and data objects, whose static Reflect functions list the fields
 * and methods known by name. A new enemy type needs its header included above and a line here.
 */
#include "content/enemies/EnemiesTypes.h"

#include "content/enemies/AnimationKillText.h"
#include "content/enemies/ArmoredEnemy.h"
#include "content/enemies/BlockerEnemy.h"
#include "content/enemies/BloodPartcilesObject.h"
#include "content/enemies/EnemiesSkinsSetter.h"
#include "content/enemies/EnemyAnimation.h"
#include "content/enemies/EnemyAnimationsController.h"
#include "content/enemies/EnemyAnimationsEvents.h"
#include "content/enemies/EnemyAtlas.h"
#include "content/enemies/EnemyAtlasesList.h"
#include "content/enemies/EnemyBaseShootingBehavior.h"
#include "content/enemies/EnemyCoachBoardHitDetector.h"
#include "content/enemies/EnemyCurveShootingBehavior.h"
#include "content/enemies/EnemyForceInteractor.h"
#include "content/enemies/EnemyKillTextManager.h"
#include "content/enemies/EnemyLinearShootingBehavior.h"
#include "content/enemies/EnemyShootsManager.h"
#include "content/enemies/EnemySkin.h"
#include "content/enemies/EnemySkinType.h"
#include "content/enemies/EnemyTriggerCollider.h"
#include "content/enemies/EnemyWeapon.h"
#include "content/enemies/EnemyWound.h"
#include "content/enemies/HealthPack.h"
#include "content/enemies/MedicEnemy.h"
#include "content/enemies/RunnerEnemy.h"
#include "content/enemies/StandardEnemy.h"
#include "content/enemies/WalkerMoveDirection.h"
#include "content/enemies/WoundsManager.h"
#include "engine/data/Reflect.h"

// LookName in EnemiesSkinsSetter.cpp reads enum names from TypeRegistry::Instance(), so the look
// names given here reach its messages when the registry passed in is that instance.
void RegisterEnemiesTypes(TypeRegistry& registry) {
    // The strings are separate from the C++ identifiers: renaming an enumerator leaves its
    // registered name unchanged until the string is edited too.
    registry.RegisterEnum<WalkerMoveDirection>({
        {"Forward", WalkerMoveDirection::Forward},
        {"Stop", WalkerMoveDirection::Stop},
        {"Backwards", WalkerMoveDirection::Backwards},
    });
    // Looks come in pairs, an alive one and its Killed counterpart, so a new kind of enemy look
    // needs two entries. A value left out is shown by LookName as a bare number.
    registry.RegisterEnum<EnemySkinType>({
        {"Default", EnemySkinType::Default},
        {"DefaultKilled", EnemySkinType::DefaultKilled},
        {"Janitor", EnemySkinType::Janitor},
        {"JanitorKilled", EnemySkinType::JanitorKilled},
        {"EnemyCoach", EnemySkinType::EnemyCoach},
        {"EnemyCoachKilled", EnemySkinType::EnemyCoachKilled},
        {"Mascot", EnemySkinType::Mascot},
        {"MascotKilled", EnemySkinType::MascotKilled},
        {"MascotGuy", EnemySkinType::MascotGuy},
        {"MascotGuyKilled", EnemySkinType::MascotGuyKilled},
        {"Medic", EnemySkinType::Medic},
        {"MedicKilled", EnemySkinType::MedicKilled},
        {"Security", EnemySkinType::Security},
        {"SecurityKilled", EnemySkinType::SecurityKilled},
        {"Hostage", EnemySkinType::Hostage},
        {"HostageKilled", EnemySkinType::HostageKilled},
    });

    registry.Register<EnemyTriggerCollider>("EnemyTriggerCollider");
    registry.Register<StandardEnemy>("StandardEnemy");
    // This class is abstract, since PrepareToShoot is pure virtual, so no object of exactly this
    // type can be created. Its Reflect holds the fields common to shooters, such as bulletPrefab
    // and rotateBone.
    registry.Register<EnemyBaseShootingBehavior>("EnemyBaseShootingBehavior");
    registry.Register<EnemyLinearShootingBehavior>("EnemyLinearShootingBehavior");
    registry.Register<EnemyCurveShootingBehavior>("EnemyCurveShootingBehavior");
    registry.Register<ArmoredEnemy>("ArmoredEnemy");
    registry.Register<RunnerEnemy>("RunnerEnemy");
    registry.Register<MedicEnemy>("MedicEnemy");
    registry.Register<HealthPack>("HealthPack");
    registry.Register<BlockerEnemy>("BlockerEnemy");
    registry.Register<EnemyWound>("EnemyWound");
    registry.Register<WoundsManager>("WoundsManager");
    registry.Register<BloodPartcilesObject>("BloodPartcilesObject");
    registry.Register<EnemyWeapon>("EnemyWeapon");
    registry.Register<EnemyForceInteractor>("EnemyForceInteractor");
    registry.Register<EnemyCoachBoardHitDetector>("EnemyCoachBoardHitDetector");

    // A plain struct rather than a component: it is the element type of the list in
    // EnemyAtlasesList, pairing a look type with its atlas.
    registry.Register<EnemyAtlas>("EnemyAtlas");
    registry.Register<EnemyAtlasesList>("EnemyAtlasesList");
    registry.Register<EnemyShootsManager>("EnemyShootsManager");
    // Types in the Skins namespace are registered with a dot in the name, not the C++ double
    // colon.
    registry.Register<Skins::EnemySkin>("Skins.EnemySkin");
    registry.Register<Skins::EnemiesSkinsSetter>("Skins.EnemiesSkinsSetter");
    registry.Register<EnemyAnimationsEvents>("EnemyAnimationsEvents");
    registry.Register<EnemyAnimationsController>("EnemyAnimationsController");
    registry.Register<EnemyAnimation>("EnemyAnimation");
    registry.Register<AnimationKillText>("AnimationKillText");
    registry.Register<EnemyKillTextManager>("EnemyKillTextManager");
}
