// The hero's root component and the hero who throws himself, on the real template, flying as
// a real Box2D ragdoll.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/CharacterThrower.h"
#include "level/hero/Luchador.h"
#include "level/hero/LuchadorAnimations.h"
#include "level/hero/ThrowTrajectory.h"
#include "level/input/ThrowingInput.h"
#include "tests/support/LevelWorld.h"

namespace {

// The shots of the hub and the launches of the thrown hero, in the order they come.
class LaunchLog {
public:
    LaunchLog() {
        GameActions::OnPlayerShoot.Register(onShoot);
        CharacterThrower::onCharacterThrowed->Add(onThrowed);
    }
    ~LaunchLog() {
        GameActions::OnPlayerShoot.Unregister(onShoot);
        CharacterThrower::onCharacterThrowed->Remove(onThrowed);
    }
    std::string events;  // S: a shot, T: a launch

private:
    Delegate<GameObject*> onShoot{[this](GameObject*) { events += "S"; }};
    Delegate<> onThrowed{[this] { events += "T"; }};
};

// Every body of a ragdoll, its root's included.
std::vector<Rigidbody2D*> Bodies(const Ragdoll2D& ragdoll) {
    std::vector<Rigidbody2D*> bodies{ragdoll.rootBone.get()};
    for (const Ref<RagdollBone>& bone : ragdoll.ragdollBones) {
        if (bone && bone->Body()) bodies.push_back(bone->Body());
    }
    return bodies;
}

Vector2 Momentum(const Ragdoll2D& ragdoll) {
    Vector2 p;
    for (Rigidbody2D* body : Bodies(ragdoll)) p += body->velocity() * body->mass();
    return p;
}

Vector2 CenterOfMass(const Ragdoll2D& ragdoll) {
    Vector2 sum;
    float mass = 0;
    for (Rigidbody2D* body : Bodies(ragdoll)) {
        sum += body->worldCenterOfMass() * body->mass();
        mass += body->mass();
    }
    return sum / mass;
}

class ThrownHeroTest : public ::testing::Test {
protected:
    ThrownHeroTest() { camera = world.MakeCamera(8); }

    // The thrown hero standing on a floor whose top is at y = -5.
    GameObject* Hero(Vector2 at = {-2, -5}) {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -6});
        floor->AddComponent<BoxCollider2D>()->SetSize({30, 2});
        GameObject* hero = world.Spawn("Prefabs/Heroes/LuchadorHero", at);
        thrower = hero->GetComponent<CharacterThrower>();
        ragdoll = hero->GetComponent<Ragdoll2D>();
        preview = hero->GetComponent<ThrowTrajectory>();
        animator = hero->GetComponent<Animator>();
        return hero;
    }
    bool PreviewShown() const { return preview->trajectoryPointsParentObject->activeSelf(); }
    Vector3 Dot(int i) const {
        return preview->points[static_cast<size_t>(i)]->transform()->position();
    }
    Vector3 ShootPoint() const { return thrower->shootPoint->position(); }
    SilentAudioBackend& Audio() {
        return static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    }

    LevelWorld world;
    LaunchLog launches;
    Camera* camera = nullptr;
    CharacterThrower* thrower = nullptr;
    Ragdoll2D* ragdoll = nullptr;
    ThrowTrajectory* preview = nullptr;
    Animator* animator = nullptr;
};

TEST_F(ThrownHeroTest, TheHeroesFindTheirInputAndPreview) {
    GameObject* hero = Hero();
    auto* luchador = hero->GetComponent<Luchador>();
    EXPECT_EQ(luchador->Input(), hero->GetComponent<ThrowingInput>());
    EXPECT_EQ(luchador->ThrowIndicator(), preview);

    GameObject* launcher = world.Spawn("Prefabs/Heroes/MissileHero", {2, -5});
    EXPECT_NE(launcher->GetComponent<Luchador>()->Input(), nullptr);
    EXPECT_EQ(launcher->GetComponent<Luchador>()->ThrowIndicator(), nullptr) << "no preview";
}

struct OutsideCase {
    const char* name;
    float orthographicSize;
    Vector2 hero;
    bool outside;
};

class LuchadorOutsideTest : public ThrownHeroTest,
                            public ::testing::WithParamInterface<OutsideCase> {};

// The camera stands at depth -10, which counts in the distance.
TEST_P(LuchadorOutsideTest, LeavesTheCamerasReachBeyondTwiceItsSize) {
    const OutsideCase& c = GetParam();
    camera->SetOrthographicSize(c.orthographicSize);
    int raised = 0;
    Delegate<> onOutside{[&] { ++raised; }};
    GameActions::OnPlayerOutsideScreen.Add(onOutside);
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->SetPosition(c.hero);
    hero->AddComponent<Luchador>();
    world.t.Step(3);
    EXPECT_EQ(raised, c.outside ? 1 : 0);
    EXPECT_EQ(hero->activeSelf(), !c.outside);
    GameActions::OnPlayerOutsideScreen.Remove(onOutside);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LuchadorOutsideTest,
    ::testing::Values(OutsideCase{"Size5OnTheAxis", 5, {0, 0}, false},
                      OutsideCase{"Size5JustOffTheAxis", 5, {0.01f, 0}, true},
                      OutsideCase{"Size5BelowTheAxis", 5, {0, -0.05f}, true},
                      OutsideCase{"Size8Within12Point4", 8, {12.4f, 0}, false},
                      OutsideCase{"Size8Beyond12Point5", 8, {12.5f, 0}, true},
                      OutsideCase{"Size8DiagonallyInside", 8, {8.8f, 8.8f}, false},
                      OutsideCase{"Size8DiagonallyOutside", 8, {8.9f, 8.9f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrownHeroTest, AHeroLeavingTheScreenIsReportedOnceAndSwitchedOff) {
    GameObject* hero = Hero();
    int raised = 0;
    Delegate<> onOutside{[&] { ++raised; }};
    GameActions::OnPlayerOutsideScreen.Add(onOutside);
    world.t.Step(2);
    EXPECT_EQ(raised, 0);
    hero->transform()->SetPosition({-2, -20});
    world.t.Step(5);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(hero->activeSelf());
    GameActions::OnPlayerOutsideScreen.Remove(onOutside);
}

// Straight up with aim (0, 2) and force 500: a force of (0, 1000) for one step, that is a
// momentum of 20 on top of what gravity takes in that step.
TEST_F(ThrownHeroTest, AThrowIsAForceOfAimTimesThrowForceForOneStep) {
    Hero();
    thrower->throwForce = 500;
    world.t.Step(2);
    thrower->OnAimBegin({0, 2, 0});
    thrower->OnAimEnd({0, 2, 0});
    world.t.Step();
    Vector2 p = Momentum(*ragdoll);
    float mass = ragdoll->TotalMass();
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 1000 * 0.02f - mass * 9.81f * 0.02f, 0.02f);
}

// A body free to turn shows where the force acted: off its centre it spins.
TEST_F(ThrownHeroTest, TheForceActsAtTheShootPoint) {
    GameObject* rig = GameObject::Create("Rig");
    auto* body = rig->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // The ragdoll shrinks its root box to a tenth when it goes limp.
    rig->AddComponent<BoxCollider2D>()->SetSize({10, 10});
    rig->AddComponent<Ragdoll2D>();
    GameObject* point = GameObject::Create("ShootPoint", rig->transform());
    point->transform()->SetLocalPosition({0.4f, 0, 0});
    auto* rigThrower = rig->AddComponent<CharacterThrower>();
    rigThrower->shootPoint = point->transform();
    rigThrower->throwForce = 500;
    world.t.Step();
    rigThrower->OnAimEnd({0, 2, 0});
    world.t.Step();
    // Torque 0.4 × 1000 for one step, over the box's inertia; in degrees per second.
    float expected = 0.4f * 1000 * 0.02f / body->inertia() * 57.29578f;
    EXPECT_NEAR(body->angularVelocity(), expected, expected * 1e-3f);
    EXPECT_NEAR(body->velocity().y, 1000 * 0.02f / body->mass(), 1e-3f);
}

TEST_F(ThrownHeroTest, AThrowByTheFingerLaunchesTheRagdollAndSpendsAShot) {
    GameObject* hero = Hero();
    auto* shadow = hero->transform()->Find("Shadow")->gameObject();
    world.t.Step(2);
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(ragdoll->RagdollEnabled());

    world.pointer.Press({0, 0});
    EXPECT_TRUE(PreviewShown());
    world.pointer.Move({0.5f, 0.5f});
    world.pointer.Release({0.5f, 0.5f});
    EXPECT_FALSE(PreviewShown());
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(ragdoll->RagdollEnabled());
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(launches.events, "TS");
    bool jumped = false;
    for (const auto& played : Audio().played()) {
        if (played.clip == "jump_1" || played.clip == "jump_2") jumped = true;
    }
    EXPECT_TRUE(jumped);
    world.t.Step(10);
    EXPECT_GT(CenterOfMass(*ragdoll).y, -3.5f) << "he flew";
}

// The preview's dots are computed in closed form; the ragdoll flies in Box2D, his limbs swinging
// about his centre of mass, which keeps to the dotted path.
TEST_F(ThrownHeroTest, TheRagdollFollowsThePreviewOverItsFirstTenthsOfASecond) {
    Hero();
    world.t.Step(5);
    const Vector3 aim{1.2f, 2.8f, 0};
    thrower->OnAimBegin(aim);
    thrower->OnAimUpdate(aim);
    Vector3 origin = ShootPoint();
    Vector2 center = CenterOfMass(*ragdoll);
    thrower->OnAimEnd(aim);
    for (int step = 1; step <= 15; ++step) {
        world.t.Step();
        if (step % 5 != 0) continue;
        // After 5 steps the flight is 0.1 s old: the second dot.
        Vector3 dot = Dot(step / 5 * 2 - 1) - origin;
        Vector2 flown = CenterOfMass(*ragdoll) - center;
        EXPECT_NEAR(flown.x, dot.x, 0.03f) << step;
        EXPECT_NEAR(flown.y, dot.y, 0.03f) << step;
        Vector3 shootPoint = ShootPoint() - origin;
        EXPECT_LT(Vector3::Distance(shootPoint, dot), 0.2f) << step;
    }
    EXPECT_GT(CenterOfMass(*ragdoll).y - center.y, 2) << "a real flight, not a standstill";
}

TEST_F(ThrownHeroTest, ASecondAimInFlightShowsANewPathAndSpendsAnotherShot) {
    Hero();
    world.t.Step(2);
    world.pointer.Press({0, 0});
    world.pointer.Release({0, 0});
    Vector3 firstDot = Dot(0);
    world.t.Step(12);
    ASSERT_GT(ShootPoint().y, -3.5f) << "in the air";

    world.pointer.Press({0, 0});
    // The new path starts where the shoot point is now, along the starting aim.
    const Vector2 aim = Vector2{0.01f, 0.01f}.normalized() * 1.5f;
    Vector3 from = ShootPoint();
    float v = aim.magnitude() * thrower->throwForce * 0.02f / ragdoll->TotalMass();
    Vector2 d = aim.normalized() * v * 0.05f;
    EXPECT_NEAR(Dot(0).x, from.x + d.x, 0.05f);
    EXPECT_NEAR(Dot(0).y, from.y + d.y - 0.5f * 9.81f * 0.05f * 0.05f, 0.05f);
    EXPECT_GT(Vector3::Distance(Dot(0), firstDot), 0.5f);
    world.pointer.Release({0, 0});
    EXPECT_EQ(launches.events, "TSTS");
}

TEST_F(ThrownHeroTest, ALaunchFromOutsideSpendsNoShotAndLeavesTheAnimatorOn) {
    Hero();
    world.t.Step(2);
    thrower->ThrowCharacter({0, 30000}, {ShootPoint().x, ShootPoint().y});
    EXPECT_TRUE(ragdoll->RagdollEnabled());
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(launches.events, "T");
    world.t.Step();
    EXPECT_GT(Momentum(*ragdoll).y, 0);
}

TEST_F(ThrownHeroTest, StartRagdollGoesLimpWithoutALaunch) {
    GameObject* hero = Hero();
    world.t.Step(2);
    ragdoll->rootBone->SetVelocity({3, 0});
    thrower->StartRagdoll();
    EXPECT_TRUE(ragdoll->RagdollEnabled());
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(hero->transform()->Find("Shadow")->gameObject()->activeSelf());
    EXPECT_EQ(ragdoll->rootBone->velocity(), Vector2{});
    EXPECT_EQ(launches.events, "");
}

class ImpatienceTest : public ThrownHeroTest {
protected:
    // The times, from the hero's first frame, at which the impatient idle began.
    std::vector<double> ImpatientStarts(double seconds,
                                        const std::function<void(double)>& at = {}) {
        std::vector<double> starts;
        world.t.Step();
        double start = Time::time();
        bool was = false;
        while (Time::time() - start < seconds) {
            world.t.Step();
            double now = Time::time() - start;
            if (at) at(now);
            bool is = animator->GetCurrentAnimatorStateInfo().IsName("Impatient") ||
                      (animator->IsInTransition() &&
                       animator->GetNextAnimatorStateInfo().IsName("Impatient"));
            if (is && !was) starts.push_back(now);
            was = is;
        }
        return starts;
    }
};

TEST_F(ImpatienceTest, TheHeroGrowsImpatientAfterTwoDelaysThenEveryDelay) {
    Hero();
    std::vector<double> starts = ImpatientStarts(7.5);
    ASSERT_EQ(starts.size(), 4u);
    // Each wait ends with the first frame at or past its end.
    constexpr double kFrame = 0.02;
    EXPECT_NEAR(starts[0], 2.9, 2 * kFrame);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 1.45, kFrame) << i;
}

TEST_F(ImpatienceTest, AnAimWithinTheFirstWaitKeepsHimPatientForGood) {
    Hero();
    bool aimed = false;
    std::vector<double> starts = ImpatientStarts(8, [&](double now) {
        if (!aimed && now >= 2.8) {
            aimed = true;
            world.pointer.Press({3, 3});
            world.pointer.Release({3, 3});
        }
    });
    EXPECT_TRUE(starts.empty());
}

TEST_F(ImpatienceTest, ASwitchedOffAnimatorEndsTheImpatience) {
    Hero();
    auto* animations = thrower->GetComponent<LuchadorAnimations>();
    ASSERT_EQ(animations->animator.get(), animator);
    animator->SetEnabled(false);
    world.t.StepSeconds(1.5);  // past the first wait: the routine has seen it off
    animator->SetEnabled(true);
    EXPECT_TRUE(ImpatientStarts(5).empty());
}

// A handler left by an earlier run (a glue prop of a level that was never unloaded) is not
// called by the next.
TEST(CharacterThrowerRunTest, LaunchHandlersStartAfreshWithEachEngineRun) {
    int calls = 0;
    {
        LevelWorld first;
        CharacterThrower::onCharacterThrowed->Add(Delegate<>([&] { ++calls; }));
        EXPECT_EQ(CharacterThrower::onCharacterThrowed->Count(), 1);
    }
    LevelWorld second;
    EXPECT_TRUE(CharacterThrower::onCharacterThrowed->empty());
    CharacterThrower::onCharacterThrowed->Invoke();
    EXPECT_EQ(calls, 0);
}

}  // namespace
