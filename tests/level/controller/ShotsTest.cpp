// Counting shots: extra shots first, free shots with the bullet switch off unless the chair boss
// is in, and the out-of-ammunition wait on the live bullets and grenades.
#include <string>

#include "content/bosses/BossChairThrowingController.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/GrenadeBehaviour.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

enum class Outcome { Playing, Lost };

struct ShotCase {
    const char* name;
    int extraShots;
    int shots;
    bool useBullets;
    bool chairBoss;
    int left;
    bool inputOn;
    Outcome outcome;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotsTest : public ControllerTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    bool LostForLackOfAmmo() const {
        UI_LosePanel* panel = LosePanel();
        return panel && panel->type == EndPanelsFactory::LoseType::NoAmmo;
    }
};

TEST_P(ShotsTest, EachShotSpendsOneUnlessShotsAreFree) {
    const ShotCase& c = GetParam();
    Play(GameMode::Prehistory, 1, c.extraShots);
    ASSERT_TRUE(InputOn());
    Globals::UseBullets = c.useBullets;
    if (c.chairBoss) {
        // The real chair boss with one stage; its first frame switches input off and, without
        // an intro panel, on again.
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        GameObject* boss =
            Instantiate(Prefab::LoadTemplate("Prefabs/Bosses/Fennick"), holder->transform());
        ASSERT_NE(boss, nullptr);
        boss->GetComponent<BossChairThrowingController>()->stages.resize(1);
        holder->SetActive(true);
        engine.Step();
    }
    for (int i = 0; i < c.shots; ++i) Shoot();
    EXPECT_EQ(BulletsLeft(), c.left);
    EXPECT_EQ(InputOn(), c.inputOn);

    // Past the out-of-ammunition delay the level scene sets.
    engine.StepSeconds(controller->onNoBulletsDelay + 0.1);
    EXPECT_EQ(LostForLackOfAmmo(), c.outcome == Outcome::Lost);
    EXPECT_EQ(InputOn(), c.outcome == Outcome::Playing);
    EXPECT_EQ(controller->isGameLost, c.outcome == Outcome::Lost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShotsTest,
    ::testing::Values(
        ShotCase{"NoExtraShotTheFirstShotLoses", 0, 1, true, false, 0, false, Outcome::Lost},
        ShotCase{"AnExtraShotGoesFirst", 2, 1, true, false, 2, true, Outcome::Playing},
        ShotCase{"TwoOfThree", 2, 2, true, false, 1, true, Outcome::Playing},
        ShotCase{"TheLastOfThreeLoses", 2, 3, true, false, 0, false, Outcome::Lost},
        ShotCase{"BulletSwitchOffShotsAreFree", 0, 3, false, false, 1, true, Outcome::Playing},
        ShotCase{"TheChairBossCountsWithTheSwitchOff", 0, 1, false, true, 0, false, Outcome::Lost}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

// What is still flying when the last shot is spent: hero bullets and grenades hold the verdict
// until they are gone; other projectiles, such as the arquebus pellets, do not.
struct FlyingCase {
    const char* name;
    const char* templatePath;  // nullptr: a grenade, by its counter
    bool holds;
};

void PrintTo(const FlyingCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfAmmoWaitTest : public ControllerTest,
                          public ::testing::WithParamInterface<FlyingCase> {};

TEST_P(OutOfAmmoWaitTest, TheVerdictWaitsForBulletsAndGrenadesThenTheDelay) {
    const FlyingCase& c = GetParam();
    Play(GameMode::Prehistory, 1, 0);
    Ref<GameObject> flying;
    if (c.templatePath) {
        // Parked above the level, out of everyone's way.
        flying = Instantiate(Prefab::LoadTemplate(c.templatePath), Vector3{0, 5, 0}, 0);
        ASSERT_TRUE(flying);
        flying->GetComponent<Rigidbody2D>()->SetSimulated(false);
    } else {
        GrenadeBehaviour::GRENADES_EXISTS = 1;
    }
    Shoot();
    EXPECT_FALSE(InputOn());
    engine.StepSeconds(controller->onNoBulletsDelay + 1);
    EXPECT_EQ(LosePanel() == nullptr, c.holds);

    if (flying) Object::Destroy(flying.get());
    GrenadeBehaviour::GRENADES_EXISTS = 0;
    engine.Step();
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
    engine.StepSeconds(controller->onNoBulletsDelay - 0.2);
    EXPECT_EQ(LosePanel() == nullptr, c.holds) << "the delay counts from the last one gone";
    engine.StepSeconds(0.3);
    ASSERT_TRUE(LosePanel());
    EXPECT_EQ(LosePanel()->type, EndPanelsFactory::LoseType::NoAmmo);
}

INSTANTIATE_TEST_SUITE_P(
    Projectiles, OutOfAmmoWaitTest,
    ::testing::Values(FlyingCase{"AHeroBullet", "Prefabs/Projectiles/Bullet", true},
                      FlyingCase{"AGrenade", nullptr, true},
                      FlyingCase{"AnArquebusPellet", "Prefabs/Projectiles/Pellet", false}),
    [](const ::testing::TestParamInfo<FlyingCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, TheLevelSceneSetsAnOutOfAmmoDelayForWhatTheCountersMiss) {
    Play(GameMode::Prehistory, 1);
    EXPECT_FLOAT_EQ(controller->onNoBulletsDelay, 2.0f);
}

TEST_F(ControllerTest, EveryStageStartsWithTheBulletSwitchOn) {
    Globals::UseBullets = false;
    Play(GameMode::Prehistory, 1, 0);
    EXPECT_TRUE(Globals::UseBullets);
    Shoot();
    EXPECT_EQ(BulletsLeft(), 0);
}

}  // namespace
