// The force grab on its real hero template, holding and throwing real crates and a real enemy
// ragdoll in Box2D.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/CharacterForce.h"
#include "level/hero/ForceInteractor.h"
#include "tests/support/LevelWorld.h"

namespace {

using ForceMode::CharacterForce;
using ForceMode::ForceInteractor;

constexpr int kDynamicLayer = 16;  // "DynamicPhysicalObject"
constexpr float kStep = 0.02f;

// The signed difference of two angles, in (-180, 180].
float AngleBetween(float a, float b) {
    // fmod keeps the sign of its dividend and stays under a full turn, so one correction each way
    // is enough. An arm at -135 may read as 225: 225 - (-135) = 360, which comes out as 0.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class ForceGrabTest : public ::testing::Test {
protected:
    // The camera comes before the hero, and one step runs after the spawn so that the hero has
    // been through a frame before a test aims. The member initialisers have run by then, so grab
    // keeps the component found here.
    ForceGrabTest() {
        world.MakeCamera(8);
        GameObject* hero = world.Spawn("Prefabs/Heroes/ForceHero", {-3, -5});
        grab = hero->GetComponent<CharacterForce>();
        world.t.Step();
    }

    Vector2 Arm() const {
        Vector3 p = grab->aimPoint->position();
        return {p.x, p.y};
    }
    Vector2 Hover() const {
        Vector3 p = grab->aimTarget->position();
        return {p.x, p.y};
    }
    // A crate from the template, on the ray straight right of the arm.
    ForceInteractor* Crate(float distance = 4) {
        // The arm's place is read at the time of the call, so a crate made after an earlier aim
        // still lies on the ray from where the arm is now.
        GameObject* crate = world.Spawn("Prefabs/Props/ForceCrate", Arm() + Vector2{distance, 0});
        return crate->GetComponent<ForceInteractor>();
    }
    // One whole aim along the direction, as the pointing input sends it.
    void Aim(Vector2 direction) {
        // No step passes between the three calls, so the result can be checked as soon as this
        // returns. With empty hands the end of the aim grabs what the ray meets; with something
        // held, the same call throws it.
        Vector3 aim{direction.x, direction.y, 0};
        grab->OnAimBegin(aim);
        grab->OnAimUpdate(aim);
        grab->OnAimEnd(aim);
    }
    // The grab's own defaults, which the template raises for play.
    void PartDefaults() {
        // These values replace the template's, so the expected numbers can be worked out by hand.
        // Tests call this before their first aim, and the formulas in the checks use the same 100
        // and 20.
        grab->pullForce = 100;
        grab->maxPullingMagnitude = 20;
        grab->throwForce = 100;
    }

    LevelWorld world;
    CharacterForce* grab = nullptr;
};

// One arrangement for the ray and what should come of it. A build that returns null still puts
// something into the world and states that it must not be grabbed.
struct RayCase {
    const char* name;
    // Builds what the ray meets, 4 units to the right of from, and says whether to grab it.
    std::function<ForceInteractor*(Vector2 at)> build;
    Vector2 aim;
};

// The collider sits on the child, while the body and the interactor sit on the parent, so a grab
// must climb from what the ray hit. Gravity is off because a step runs before the aim and the
// holder must stay on the ray.
ForceInteractor* OnAnAncestor(Vector2 at) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(at);
    holder->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* interactor = holder->AddComponent<ForceInteractor>();
    GameObject* part = GameObject::Create("Part", holder->transform());
    part->SetLayer(kDynamicLayer);
    part->AddComponent<BoxCollider2D>();
    return interactor;
}

// Has a collider but no body or interactor. Each case adds the pieces it wants, and so decides
// which condition for a grab is left unmet.
GameObject* Box(Vector2 at, int layer) {
    GameObject* go = GameObject::Create("Box");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider2D>();
    return go;
}

class ForceGrabRayTest : public ForceGrabTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(ForceGrabRayTest, TheReleaseGrabsOnlyAnInteractorWithABodyOnTheRay) {
    const RayCase& c = GetParam();
    ForceInteractor* expected = c.build(Arm() + Vector2{4, 0});
    // The listener goes on every interactor in the world, including those that must be refused, so
    // an influence event on the wrong one would be counted too.
    int influenced = 0;
    for (ForceInteractor* i : Object::FindObjectsOfType<ForceInteractor>())
        i->onForceInfluence.AddListener([&] { ++influenced; });
    // Lets physics take in the new colliders before the ray is cast.
    world.t.Step();
    Aim(c.aim);
    EXPECT_EQ(grab->target.get(), expected);
    EXPECT_EQ(influenced, expected ? 1 : 0);
    if (expected) {
        // No step has run since the aim, so this shows that the grab itself gives the body no
        // speed. The pull comes with the following steps.
        EXPECT_EQ(expected->TargetBody()->velocity(), Vector2{});
    }
}

// The first case meets all the conditions, and each of the others breaks one: no body, no
// interactor, a layer the ray ignores, or an aim that points elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForceGrabRayTest,
    ::testing::Values(
        RayCase{"InteractorOnAnAncestor", OnAnAncestor, {1, 0}},
        RayCase{"ColliderWithoutABody",
                [](Vector2 at) -> ForceInteractor* {
                    Box(at, kDynamicLayer)->AddComponent<ForceInteractor>();
                    return nullptr;
                },
                {1, 0}},
        RayCase{"BodyWithoutAnInteractor",
                [](Vector2 at) -> ForceInteractor* {
                    Box(at, kDynamicLayer)->AddComponent<Rigidbody2D>()->SetGravityScale(0);
                    return nullptr;
                },
                {1, 0}},
        RayCase{"LayerOutsideTheMask",
                [](Vector2 at) -> ForceInteractor* {
                    GameObject* box = Box(at, 0);
                    box->AddComponent<Rigidbody2D>()->SetGravityScale(0);
                    box->AddComponent<ForceInteractor>();
                    return nullptr;
                },
                {1, 0}},
        RayCase{"AimedAway",
                [](Vector2 at) -> ForceInteractor* {
                    // The same holder that the first case grabs, so the upward aim is the one
                    // thing that makes the ray miss.
                    OnAnAncestor(at);
                    return nullptr;
                },
                {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is the smaller of the starting speed and 20 × min(distance, 1). At 0.5 away, 30 is cut
// to 10; at 3 away the distance counts as 1 and gives 20; a speed of 4 is under its limit of 10
// and stays.
struct PullCase {
    const char* name;
    float distance;  // below the hover point
    float speed;     // away from it, when the step begins
    float limit;     // what the speed is held to
};

class ForceGrabPullTest : public ForceGrabTest, public ::testing::WithParamInterface<PullCase> {};

// The pull adds pullForce × step² × k of speed towards the hover point, after the limit.
TEST_P(ForceGrabPullTest, TheSpeedIsLimitedToTwentyTimesTheDistanceWithinTheLastUnit) {
    const PullCase& c = GetParam();
    PartDefaults();
    ForceInteractor* crate = Crate();
    Aim({1, 0});
    ASSERT_EQ(grab->target.get(), crate);
    Rigidbody2D* body = crate->TargetBody();
    // The body is moved after the grab, straight below the hover point and flying away from it, so
    // the limit and the pull both act along y and x must stay at zero.
    body->SetPosition(Hover() - Vector2{0, c.distance});
    body->SetVelocity({0, -c.speed});
    world.t.Step();
    float k = std::min(c.distance, 1.0f);
    // Half a unit away: -10 + 100 × 0.0004 × 0.5 = -9.98. There is no gravity term, because a held
    // crate has its gravity off. The tolerance is well under the smallest pull, 0.01, so a missing
    // pull would fail.
    EXPECT_NEAR(body->velocity().y, -c.limit + 100 * kStep * kStep * k, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceGrabPullTest,
                         ::testing::Values(PullCase{"HalfAUnitAway", 0.5f, 30, 10},
                                           PullCase{"AQuarterAway", 0.25f, 30, 5},
                                           PullCase{"FarAway", 3, 30, 20},
                                           PullCase{"SlowerThanTheLimit", 0.5f, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForceGrabTest, TheHeldCrateFloatsAtTheHoverPointUntilTheNextReleaseThrowsIt) {
    ForceInteractor* crate = Crate();
    Rigidbody2D* body = crate->TargetBody();
    world.pointer.Press(Arm() + Vector2{4, 0});
    world.pointer.Release(Arm() + Vector2{4, 0});
    ASSERT_EQ(grab->target.get(), crate);
    EXPECT_EQ(body->gravityScale(), 0) << "the template's content turns its gravity off";
    world.t.StepSeconds(1.5);
    EXPECT_LT(Vector2::Distance(crate->Position(), Hover()), 0.05f);
    EXPECT_LT(body->velocity().magnitude(), 0.1f);

    // The next release throws it up and to the right, at 40000 × step² = 16 units per second.
    world.pointer.Press(Arm() + Vector2{3, 3});
    world.pointer.Release(Arm() + Vector2{3, 3});
    EXPECT_EQ(grab->target.get(), nullptr);
    EXPECT_EQ(body->gravityScale(), 1) << "its own settings are back";
    world.t.Step();
    Vector2 v = body->velocity();
    // The tolerance leaves room for gravity, which is back on and takes 9.81 × 0.02, about 0.2,
    // off the upward speed in this step. An even split of 16 gives about 11.3 to the right, hence
    // the bound of 10 below.
    EXPECT_NEAR(v.magnitude(), 16, 0.3f);
    EXPECT_GT(v.x, 10);
}

TEST_F(ForceGrabTest, TheThrowRestoresTheBodyAndAddsForceTimesStepSquared) {
    PartDefaults();
    ForceInteractor* crate = Crate();
    Rigidbody2D* body = crate->TargetBody();
    int released = 0;
    crate->onForceReleased.AddListener([&] { ++released; });
    Aim({1, 0});
    // What content might change while it is held.
    body->SetMass(7);
    body->SetDrag(3);
    body->SetAngularDrag(2);
    world.t.Step(5);
    EXPECT_EQ(released, 0) << "the aim that grabs does not throw";

    Aim({1, 0});
    EXPECT_EQ(released, 1);
    EXPECT_EQ(body->mass(), 2);
    EXPECT_EQ(body->gravityScale(), 1);
    EXPECT_EQ(body->drag(), 0);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    // The speed gained from the pull is dropped at the release, and the throw's force has not
    // acted yet because it needs a physics step.
    EXPECT_EQ(body->velocity(), Vector2{});
    // The force is 100 × 2 kg × 0.02 = 4, so the mass cancels out of the speed. Taken from the 7
    // kg set during the hold but applied to the restored 2 kg, it would give 0.14 instead.
    world.t.Step();
    // 100 on 2 kg: a force of 4 for one step, 0.04 units per second.
    EXPECT_NEAR(body->velocity().x, 0.04f, 1e-4f);
}

TEST_F(ForceGrabTest, AnInteractorsOwnForceOverridesTheGrabs) {
    PartDefaults();
    ForceInteractor* crate = Crate();
    crate->overrideDefaultForce = true;
    crate->throwForce = 1000;
    Aim({1, 0});
    Aim({0, 1});
    world.t.Step();
    Rigidbody2D* body = crate->TargetBody();
    // 0.4 up from the throw less 0.196 of gravity leaves about 0.204. With the grab's own 100 the
    // result would be below zero, so the sign alone tells the two forces apart.
    EXPECT_NEAR(body->velocity().y, 1000 * kStep * kStep - 9.81f * kStep, 1e-3f);
}

// Every bone gets d × F × the ragdoll's total mass × step, for one step.
TEST_F(ForceGrabTest, AHeldEnemyRagdollIsThrownThroughItsRagdollWithItsTotalMass) {
    PartDefaults();
    // The enemy's origin lies 1.2 under the ray, so the ray crosses the body above it.
    GameObject* enemy = world.Spawn("Prefabs/Characters/Humanoid", Arm() + Vector2{3, -1.2f});
    auto* ragdoll = enemy->GetComponent<Ragdoll2D>();
    enemy->AddComponent<ForceInteractor>();
    world.t.Step();
    ragdoll->EnableRagdoll();
    Aim({1, 0});
    ASSERT_EQ(grab->target.get(), enemy->GetComponent<ForceInteractor>());
    world.t.Step(3);

    // Joints pass momentum between the bones without changing the sum, and gravity acts on y
    // alone, so the change in this x total is what the throw put in. The root body is added apart
    // from the list of bones.
    auto momentumX = [&] {
        float p = ragdoll->rootBone->mass() * ragdoll->rootBone->velocity().x;
        for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones)
            p += bone->Body()->mass() * bone->Body()->velocity().x;
        return p;
    };
    Aim({1, 0});
    // Measured after the release and before the step, so whatever the release does to the speeds
    // at once is left out.
    float before = momentumX();
    world.t.Step();
    // Uses the whole ragdoll's mass for each bone, not the bone's own. With mass M and n listed
    // bones the total grows by 0.04 × M × n; the root body gets no share of its own.
    float perBone = 100 * ragdoll->TotalMass() * kStep * kStep;
    EXPECT_NEAR(momentumX() - before, perBone * static_cast<float>(ragdoll->ragdollBones.size()),
                0.05f);
}

TEST_F(ForceGrabTest, AHeldObjectDestroyedDuringTheAimLeavesTheGrabEmpty) {
    ForceInteractor* first = Crate(3);
    Aim({1, 0});
    ASSERT_EQ(grab->target.get(), first);
    world.t.Step(30);  // it floats up to the hover point, out of the ray's way
    ForceInteractor* second = Crate(4);

    // This aim begins while the first crate is held and ends after it is gone. Its release must
    // neither fail nor pick up the second crate, although that one lies on the ray; the next full
    // aim does.
    grab->OnAimBegin({1, 0, 0});
    Object::Destroy(first->gameObject());
    world.t.Step();
    grab->OnAimEnd({1, 0, 0});
    EXPECT_EQ(grab->target.get(), nullptr);
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 0) << world.t.logs().Dump();

    Aim({1, 0});
    EXPECT_EQ(grab->target.get(), second);
}

TEST_F(ForceGrabTest, TheArmTurnsToTheAimAndAMirroredArmTheOtherWayRound) {
    grab->OnAimBegin({0, 1, 0});
    EXPECT_NEAR(AngleBetween(grab->aimPoint->eulerAngles().z, 90), 0, 1e-3f);
    grab->OnAimUpdate({-1, -1, 0});
    EXPECT_NEAR(AngleBetween(grab->aimPoint->eulerAngles().z, -135), 0, 1e-3f);

    // The mirroring happens in the middle of an aim, so the update has to read the scale afresh. A
    // mirrored arm's x axis runs backwards, so its world angle is the aim's less 180: 0 becomes
    // -180.
    grab->transform()->SetLocalScale({-1, 1, 1});
    grab->OnAimUpdate({1, 0, 0});
    EXPECT_NEAR(AngleBetween(grab->aimPoint->eulerAngles().z, -180), 0, 1e-3f);
}

}  // namespace
