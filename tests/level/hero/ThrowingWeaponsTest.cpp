// The spear man and the grenade thrower on their real templates, with real spears and grenades
// flying in Box2D.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/SpearBehaviour.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/GrenadeThrower.h"
#include "level/hero/SpearThrower.h"
#include "level/hero/ThrowTrajectory.h"
#include "platform/haptics/HapticsService.h"
#include "tests/support/LevelWorld.h"

namespace {

// One physics step in seconds. A force applied for one step changes the speed by force * step /
// mass, which is how the tests below predict a launch.
constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;

// Degrees from -180 to 180, anticlockwise from the x axis: (2.4, 1.8) gives about 36.9 and its
// opposite about -143.1. The results are compared without wrapping, so two directions on either
// side of the negative x axis would look almost 360 apart.
float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x) * 57.29578f;
}

// The launch speed that a preview's dots stand for, from its first two, 0.05 s apart; the origin
// drops out, so an arm that moved since the preview was shown does not matter.
Vector2 SpeedShownBy(const ThrowTrajectory& preview, float gravityScale) {
    Vector3 a = preview.points[0]->transform()->position();
    Vector3 b = preview.points[1]->transform()->position();
    // Gravity's share of the rise between the dots at 0.05 s and 0.1 s. At scale 1 it is about
    // -0.0368, so a measured rise of 0.1132 means 0.15 of launch motion, or a speed of 3 over 0.05
    // s.
    float fall = 0.5f * kGravity * gravityScale * (0.1f * 0.1f - 0.05f * 0.05f);
    return {(b.x - a.x) / 0.05f, (b.y - a.y - fall) / 0.05f};
}

// Gives each test a world with a camera and records every shooter that OnPlayerShoot reports. The
// handler points back into this fixture while the event itself is static, so the destructor has to
// unregister it before the fixture goes.
class ThrowingWeaponsTest : public ::testing::Test {
protected:
    ThrowingWeaponsTest() {
        world.MakeCamera(8);
        GameActions::OnPlayerShoot.Register(onShoot);
    }
    ~ThrowingWeaponsTest() override { GameActions::OnPlayerShoot.Unregister(onShoot); }

    static std::vector<SpearBehaviour*> Spears() {
        return Object::FindObjectsOfType<SpearBehaviour>();
    }
    static std::vector<GrenadeBehaviour*> Grenades() {
        return Object::FindObjectsOfType<GrenadeBehaviour>();
    }
    static bool Shown(const ThrowTrajectory* preview) {
        return preview->trajectoryPointsParentObject->activeSelf();
    }
    // Looks through everything recorded so far, so one earlier play is enough for true and repeats
    // cannot be told apart. The cast is unchecked and relies on the silent backend being the one
    // installed.
    bool Played(const std::string& clip) {
        auto& audio = static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
        for (const PlayedSound& s : audio.played()) {
            if (s.clip == clip) return true;
        }
        return false;
    }

    LevelWorld world;
    std::vector<GameObject*> shooters;
    Delegate<GameObject*> onShoot{[this](GameObject* shooter) { shooters.push_back(shooter); }};
};

TEST_F(ThrowingWeaponsTest, TheNewTemplatesBuildWithoutErrors) {
    world.t.logs().Clear();  // what setting up the engine said
    for (const char* path :
         {"Prefabs/Heroes/LuchadorHero", "Prefabs/Heroes/SpearManHero",
          "Prefabs/Heroes/GrenadeHero", "Prefabs/Heroes/MissileHero", "Prefabs/Heroes/ForceHero",
          "Prefabs/Projectiles/Spear", "Prefabs/Projectiles/Grenade", "Prefabs/Projectiles/Missile",
          "Prefabs/Props/ForceCrate", "Prefabs/Effects/Explosion", "Prefabs/Effects/LaunchPuff",
          "Prefabs/Characters/HeroHumanoid"}) {
        EXPECT_TRUE(world.Spawn(path, {0, 3})) << path;
    }
    // Half a second of play brings out errors from the first frames too, not just those from
    // building.
    world.t.StepSeconds(0.5);
    // A missile looks for the stick, which a launcher's level holds; this world has none. The
    // launcher's own missile and the bare one say so.
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 2) << world.t.logs().Dump();
    EXPECT_EQ(world.t.logs().Count("finds no on-screen stick"), 2);
    EXPECT_EQ(world.t.logs().Count(LogLevel::Warning), 0) << world.t.logs().Dump();
}

class SpearManTest : public ThrowingWeaponsTest {
protected:
    SpearManTest() {
        // The hero gets a parent so that a test can tell which object a thrown spear is attached
        // to.
        level = GameObject::Create("Level");
        hero = world.Spawn("Prefabs/Heroes/SpearManHero", {-3, -5});
        hero->transform()->SetParent(level->transform());
        thrower = hero->GetComponent<SpearThrower>();
        preview = hero->GetComponent<ThrowTrajectory>();
        world.t.Step();
    }
    // A press and a release where the drag input starts its aim up and to the right.
    void Aim() {
        world.pointer.Press({0, 0});
        world.pointer.Release({0, 0});
    }

    GameObject* level = nullptr;
    GameObject* hero = nullptr;
    SpearThrower* thrower = nullptr;
    ThrowTrajectory* preview = nullptr;
};

TEST_F(SpearManTest, TwoReleaseEventsInOneThrowGiveOneSpearAndOneShot) {
    // Edits the hero's own animation through the reference, so that one throw fires the event
    // twice, at 0.1 s and at 0.2 s.
    for (SkeletonAnimationData& a : hero->GetComponent<SkeletonAnimation>()->animations) {
        if (a.name == "throw") a.events = {{"release", 0.1f}, {"release", 0.2f}};
    }
    Aim();
    EXPECT_FALSE(Shown(preview));
    EXPECT_TRUE(Spears().empty()) << "the spear waits for the release event";
    // Long enough to pass both events: the first throws the spear, and the second must find him no
    // longer armed.
    world.t.StepSeconds(0.3);
    EXPECT_EQ(Spears().size(), 1u);
    EXPECT_EQ(shooters, std::vector<GameObject*>{hero});
    // Asserted, because the next line reads the first pulse.
    ASSERT_EQ(HapticsService::Pulses().size(), 1u);
    EXPECT_EQ(HapticsService::Pulses()[0].kind, HapticsService::Feedback::MediumImpact);
    EXPECT_TRUE(Played("throw"));

    world.t.StepSeconds(0.5);
    Aim();  // a new aim arms him again
    world.t.StepSeconds(0.5);
    // Two aims have now run through two release events each, and still only two spears are out.
    EXPECT_EQ(Spears().size(), 2u);
    EXPECT_EQ(shooters.size(), 2u);
}

TEST_F(SpearManTest, TheSpearLeavesHeadFirstAtTheSpeedTheDotsAssumed) {
    // With a mass of 1, force times step is the launch speed itself; the gravity scale of 1 is the
    // one used to read the dots below.
    EXPECT_FLOAT_EQ(thrower->spearMass, 1);
    EXPECT_FLOAT_EQ(thrower->spearGravityScale, 1);
    const Vector3 aim{2.4f, 1.8f, 0};
    // Calling the aim methods directly gives an exact aim of length 3, free of the drag input. The
    // dots are read between begin and end, while the preview stands for this aim, and
    // StartThrowSpear() takes the place of the animation's release event.
    thrower->OnAimBegin(aim);
    Vector2 shown = SpeedShownBy(*preview, 1);
    thrower->OnAimEnd(aim);
    thrower->StartThrowSpear();
    ASSERT_EQ(Spears().size(), 1u);
    SpearBehaviour* spear = Spears()[0];
    Vector2 v = spear->PhysicalBody()->velocity();
    EXPECT_NEAR(v.x, aim.x * thrower->throwForce * kStep, 1e-3f);
    EXPECT_NEAR(v.y, aim.y * thrower->throwForce * kStep, 1e-3f);
    EXPECT_NEAR(v.x, shown.x, 0.01f);
    EXPECT_NEAR(v.y, shown.y, 0.01f);
    // Its local x axis points back against the aim, so the head (on −x) is in front.
    EXPECT_NEAR(AngleOf(spear->transform()->right()), AngleOf({-aim.x, -aim.y}), 0.01f);
    EXPECT_EQ(spear->transform()->parent(), level->transform());

    // Twenty steps are 0.4 s, in which gravity takes about 3.9 off the upward speed, so the path
    // bends down and the head has to turn with it.
    world.t.Step(20);
    Vector2 flight = spear->PhysicalBody()->velocity();
    Vector3 head = spear->transform()->Find("Head")->position() - spear->transform()->position();
    EXPECT_NEAR(AngleOf({head.x, head.y}), AngleOf(flight), 3) << "the head leads as it falls";
    EXPECT_LT(flight.y, v.y);
}

TEST_F(SpearManTest, AReleaseEventWithoutANewAimThrowsNothing) {
    Aim();
    world.t.StepSeconds(0.6);
    ASSERT_EQ(Spears().size(), 1u);
    // The first throw has used up the aim, so this extra call must change neither the spears nor
    // the shots.
    thrower->StartThrowSpear();
    EXPECT_EQ(Spears().size(), 1u);
    EXPECT_EQ(shooters.size(), 1u);
}

class GrenadeThrowerTest : public ThrowingWeaponsTest {
protected:
    GrenadeThrowerTest() {
        hero = world.Spawn("Prefabs/Heroes/GrenadeHero", {-3, -5});
        thrower = hero->GetComponent<GrenadeThrower>();
        preview = hero->GetComponent<ThrowTrajectory>();
        world.t.Step();
    }

    GameObject* hero = nullptr;
    GrenadeThrower* thrower = nullptr;
    ThrowTrajectory* preview = nullptr;
};

TEST_F(GrenadeThrowerTest, ReadingTheTemplateCountsNoGrenade) {
    EXPECT_FLOAT_EQ(thrower->grenadeMass, 0.5f);
    EXPECT_FLOAT_EQ(thrower->grenadeGravityScale, 1);
    // The mass and gravity scale come from the template, and reading them must leave no grenade
    // behind and the static counter at 0. A leftover would spoil the later checks that wait for
    // exactly 2 and then 0.
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
    EXPECT_TRUE(Grenades().empty());
    EXPECT_TRUE(Object::FindObjectsOfType<GrenadeBehaviour>(true).empty());
}

TEST_F(GrenadeThrowerTest, EveryAimEndThrowsOneGrenadeAlongTheAim) {
    world.pointer.Press({0, 0});
    EXPECT_TRUE(Shown(preview));
    // The throw point and the dots are read while the aim is held, because the release both throws
    // the grenade and hides the preview.
    Vector3 from = thrower->throwPoint->position();
    Vector2 shown = SpeedShownBy(*preview, 1);
    world.pointer.Release({0, 0});
    EXPECT_FALSE(Shown(preview));
    // No step follows the release. The spear waits for its animation event, but the grenade has to
    // be out at once, so its position and speed are still those of the launch.
    ASSERT_EQ(Grenades().size(), 1u);
    GrenadeBehaviour* grenade = Grenades()[0];
    EXPECT_EQ(grenade->transform()->parent(), nullptr);
    EXPECT_EQ(grenade->transform()->eulerAngles().z, 0);
    EXPECT_EQ(grenade->transform()->position(), from);
    Vector2 v = grenade->PhysicalBody()->velocity();
    // A press without a drag aims along (0.01, 0.01), stretched to length 1.5, which is about
    // (1.061, 1.061). The mass of 0.5 doubles the speed: a force of 100 would give 1.061 * 100 *
    // 0.02 / 0.5, about 4.24, on each axis.
    Vector2 aim = Vector2{0.01f, 0.01f}.normalized() * 1.5f;
    EXPECT_NEAR(v.x, aim.x * thrower->throwForce * kStep / 0.5f, 1e-3f);
    EXPECT_NEAR(v.y, aim.y * thrower->throwForce * kStep / 0.5f, 1e-3f);
    EXPECT_NEAR(v.x, shown.x, 0.01f);
    EXPECT_NEAR(v.y, shown.y, 0.01f);
    EXPECT_LT(grenade->PhysicalBody()->angularVelocity(), 0) << "thrown right, it spins clockwise";
    EXPECT_EQ(shooters, std::vector<GameObject*>{hero});
    EXPECT_TRUE(Played("throw"));

    // The second throw comes with no step in between, so a grenade still in the air must not hold
    // it back.
    world.pointer.Press({0, 0});
    world.pointer.Release({0, 0});
    EXPECT_EQ(Grenades().size(), 2u);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 2);
    EXPECT_EQ(shooters.size(), 2u);

    // The counter has to fall back to 0 as the grenades end, and the search after it confirms that
    // the objects are gone as well.
    EXPECT_TRUE(world.t.StepUntil([] { return GrenadeBehaviour::GRENADES_EXISTS == 0; }, 4));
    EXPECT_TRUE(Grenades().empty());
}

// Content mistakes are reported and fire nothing.
TEST_F(ThrowingWeaponsTest, AThrowerWhoseTemplateIsNoGrenadeThrowsNothing) {
    GrenadeThrower* thrower = nullptr;
    {
        // The prefab and the force are set while the scope is open, so they are in place when it
        // closes. The log is read only after that.
        ConstructionScope scope;
        thrower = GameObject::Create("Thrower")->AddComponent<GrenadeThrower>();
        thrower->bulletPrefab = Prefab::LoadTemplate("Prefabs/Projectiles/TrajectoryDot");
        thrower->throwForce = 90;
    }
    EXPECT_TRUE(world.t.logs().Contains(LogLevel::Error, "has no physics body"));
    // With no body to read, the mass stays at 0.
    EXPECT_FLOAT_EQ(thrower->grenadeMass, 0);
    // Ending an aim must stop at the second error: the dot is no bullet, so no shot is reported to
    // the listeners.
    thrower->OnAimEnd({1, 1, 0});
    EXPECT_TRUE(world.t.logs().Contains(LogLevel::Error, "gives no IBullet"));
    EXPECT_TRUE(shooters.empty());
}

}  // namespace
