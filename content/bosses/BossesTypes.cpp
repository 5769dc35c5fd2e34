/*
 * Enters the boss enums and types into the type registry, pairing each enumerator and each type
 * with a text name. The enums go in first, then the stage struct and the components. The names
 * repeat the C++ identifiers but are separate strings, so renaming a class or an enumerator leaves
 * its registered name as it was.
 */
#include "content/bosses/BossesTypes.h"

#include "content/bosses/BodyFader.h"
#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/BossGorvaneController.h"
#include "content/bosses/BossRockCollDetector.h"
#include "content/bosses/BossRockController.h"
#include "content/bosses/BossRockHand.h"
#include "content/bosses/BossRockHead.h"
#include "content/bosses/BossRockTutorial.h"
#include "content/bosses/BossStage.h"
#include "content/bosses/HeadDangerZoneScaler.h"
#include "content/bosses/HealthBar.h"
#include "content/bosses/IBoss.h"
#include "content/bosses/UI_BossFightPanel.h"
#include "content/bosses/UI_BossHealth.h"
#include "engine/data/Reflect.h"

void RegisterBossesTypes(TypeRegistry& registry) {
    // The pairs are written by hand: a value added to BossType has no registered name until it
    // gets a pair here.
    registry.RegisterEnum<BossType>(
        {{"Rock", BossType::Rock}, {"Gorvane", BossType::Gorvane}, {"Fennick", BossType::Fennick}});
    using Part = BossRockController::AttackingPart;
    // The enum is nested in its controller and goes in without a name of its own; only its values
    // are named.
    registry.RegisterEnum<Part>(
        {{"RightHand", Part::RightHand}, {"LeftHand", Part::LeftHand}, {"Head", Part::Head}});
    using Face = BossRockHead::FaceType;
    registry.RegisterEnum<Face>({{"Idle", Face::Idle},
                                 {"Hurt", Face::Hurt},
                                 {"OpenMouth", Face::OpenMouth},
                                 {"CloseMouth", Face::CloseMouth}});
    using Tutorial = BossRockTutorial::TutorialType;
    registry.RegisterEnum<Tutorial>({{"Attack", Tutorial::Attack}, {"Escape", Tutorial::Escape}});
    // The template argument picks the type and the string its name. Nothing ties the two together,
    // so a wrong pairing would still compile.
    registry.Register<BossStage>("BossStage");
    registry.Register<HealthBar>("HealthBar");
    registry.Register<BodyFader>("BodyFader");
    registry.Register<UI_BossHealth>("UI_BossHealth");
    registry.Register<UI_BossFightPanel>("UI_BossFightPanel");
    registry.Register<BossGorvaneController>("BossGorvaneController");
    registry.Register<BossChairThrowingController>("BossChairThrowingController");
    registry.Register<BossRockController>("BossRockController");
    registry.Register<BossRockCollDetector>("BossRockCollDetector");
    registry.Register<BossRockHand>("BossRockHand");
    registry.Register<BossRockHead>("BossRockHead");
    registry.Register<HeadDangerZoneScaler>("HeadDangerZoneScaler");
    registry.Register<BossRockTutorial>("BossRockTutorial");
}
