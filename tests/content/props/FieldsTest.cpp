// Gravity fields and magnets: their timelines, their shapes and the bodies they move.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/props/CirclePathCreator.h"
#include "content/props/GravityFieldAnimation.h"
#include "content/props/GravityFieldBehaviour.h"
#include "content/props/MagnetBehaviour.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/props/PropsTestWorld.h"

namespace {

// Drives gravity fields, fan-shaped colliders and magnets in a stepped physics world and checks
// when they act, what shape they take and how they push or pull a body. Settings go in while an
// object is inactive, because waking it puts them to use: the field and magnet helpers pass a
// lambda to Staged, and the fan test builds its object by hand in the same order. Each test then
// steps the clock and reads the result from the collider, the sprite height, the particle systems
// or the velocity of a ball.
class GravityFieldTest : public PropsTestWorld {
protected:
    // Staged runs the lambda before it wakes the holder, so the flags and the delay, in seconds,
    // are in place when the field starts. Setting them on the returned pointer would come after
    // waking.
    GravityFieldBehaviour* Field(bool visibleOnStart, bool enableOnStart, float delay) {
        return Staged<GravityFieldBehaviour>("Prefabs/Props/GravityField", {0, 0},
                                             [&](GravityFieldBehaviour& f) {
                                                 f.visibleOnStart = visibleOnStart;
                                                 f.enableOnStart = enableOnStart;
                                                 f._delayTime = delay;
                                             });
    }
    // The field acts exactly while its collider is enabled, whatever its picture shows at that
    // moment.
    static bool Acting(GravityFieldBehaviour* f) { return f->_collider->enabled(); }
    float BarrierHeight(GravityFieldBehaviour* f) {
        return f->gravityFieldAnimation->barierSpriteRenderer->size().y;
    }
};

TEST_F(GravityFieldTest, WaitsChargesActsAndChargesAgain) {
    GravityFieldBehaviour* field = Field(false, true, 2);
    EXPECT_FALSE(Acting(field));
    EXPECT_FLOAT_EQ(BarrierHeight(field), 0);
    std::vector<double> switches;
    bool last = false;
    // The switches are due at about 3, 6, 7 and 10 s and the next one at 11 s, so stopping at 10.5
    // s makes the count of four exact.
    while (t.clock().Now() < 10.5) {
        Steps(1);
        // The time is read after the step, so a switch is recorded up to one step late.
        if (Acting(field) != last) switches.push_back(t.clock().Now());
        last = Acting(field);
    }
    // On after 2 s of delay and 1 s of charge, off 3 s later, on again after another charge.
    ASSERT_EQ(switches.size(), 4u);
    EXPECT_NEAR(switches[0], 3, 0.1);
    const double phases[] = {3, 1, 3};  // on, charging, on
    // Each phase is measured from the switch before it, so a late first switch doesn't carry over
    // into the later checks.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(switches[i + 1] - switches[i], phases[i], 0.05) << i;
}

TEST_F(GravityFieldTest, ShownAndSwitchedOnAtStartItActsFromTheFirstStepAndPushesABody) {
    GravityFieldBehaviour* field = Field(true, true, 0);
    // No step has run yet: a field visible at start has its full height as soon as it wakes.
    EXPECT_FLOAT_EQ(BarrierHeight(field), 3);
    Rigidbody2D* body = Ball("DynamicPhysicalObject", {0, 1}, {0, 0}, 0.2f);
    // Ball turns gravity off. It is turned on again here so that a rising body proves the push is
    // stronger than gravity.
    body->SetGravityScale(1);
    Steps(1);
    EXPECT_TRUE(Acting(field));
    t.StepSeconds(0.5);
    EXPECT_GT(body->velocity().y, 0);  // the field's upward push beats gravity
    EXPECT_GT(body->position().y, 1);
}

TEST_F(GravityFieldTest, ItsPictureGrowsAndShrinksInSevenSteps) {
    GravityFieldBehaviour* field = Field(false, true, 0);
    ASSERT_TRUE(t.StepUntil([&] { return Acting(field); }, 2));
    std::vector<float> heights{BarrierHeight(field)};
    for (int i = 0; i < 7; ++i) {
        Steps(1);
        heights.push_back(BarrierHeight(field));
    }
    // At 0.45 a step the sixth step would reach 2.7 and the seventh 3.15, so the growth has to be
    // cut off at the full height of 3. That is why heights[5] is still below 3 and heights[6]
    // equals it.
    EXPECT_NEAR(heights[0], 0.45f, 1e-4f);  // the step it switched on
    EXPECT_LT(heights[5], 3);
    EXPECT_FLOAT_EQ(heights[6], 3);
    ASSERT_TRUE(t.StepUntil([&] { return !Acting(field); }, 4));
    int steps = 0;
    // The limit of 20 turns a picture that never shrinks into a failed count instead of an endless
    // loop.
    while (field->currentSize > 0 && steps < 20) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(steps, 6);  // the first of the seven ran in the step it switched off
    EXPECT_FLOAT_EQ(BarrierHeight(field), 0);
}

TEST_F(GravityFieldTest, DisabledWhileChargingItStaysOffWithoutAHide) {
    GravityFieldBehaviour* field = Field(false, true, 0);
    // Half of the one-second charge. With no start delay, charging begins at once.
    t.StepSeconds(0.5);
    EXPECT_GT(field->fillAmount, 0.3f);
    field->DisableGravityField();
    EXPECT_EQ(field->fillAmount, 0);
    // Five seconds is longer than a charge and an acting phase together (1 + 3), so a timer left
    // running by the disable would show up here.
    t.StepSeconds(5);
    EXPECT_FALSE(Acting(field));
    EXPECT_EQ(field->currentSize, 0);
    EXPECT_FALSE(field->gravityFieldAnimation->energySlideParticle->isPlaying());
    field->EnableGravityField();
    // Enabling starts a whole new charge of 1 s; the extra 0.1 s is slack.
    t.StepSeconds(1.1);
    EXPECT_TRUE(Acting(field));
}

struct FanCase {
    std::string name;
    // Both are in degrees, and start is the direction of the middle of the arc, not of its first
    // edge.
    float arc, start;
    int resolution;
    // One rim point more than there are segments, plus one for the centre if the fan has it: 4
    // segments give 5 + 1 = 6 points.
    size_t points;
    bool centre;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the bytes of the struct.
void PrintTo(const FanCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of the world fixture.
class FanPathTest : public PropsTestWorld, public ::testing::WithParamInterface<FanCase> {};

TEST_P(FanPathTest, ShapesItsColliderIntoTheArc) {
    const FanCase& c = GetParam();
    GameObject* go = GameObject::Create("Fan");
    // The object sleeps until the angles, the radius and the collider to be shaped are assigned.
    go->SetActive(false);
    auto* col = go->AddComponent<PolygonCollider2D>();
    col->SetIsTrigger(true);
    auto* fan = go->AddComponent<CirclePathCreator>();
    fan->arcAngle = c.arc;
    fan->startAngle = c.start;
    fan->radius = 2;
    fan->resolution = c.resolution;
    fan->col = col;
    go->SetActive(true);
    Steps(1);
    std::vector<Vector2> path = col->GetPath(0);
    ASSERT_EQ(path.size(), c.points);
    // The arc begins half its width before its middle. QuarterFan starts at 90 − 45 = 45 degrees,
    // so its first point is about (1.414, 1.414); the full circle starts at −180 degrees, at (−2,
    // 0).
    const float first = (c.start - c.arc / 2) * Mathf::Deg2Rad;
    EXPECT_NEAR(path[0].x, 2 * std::cos(first), 1e-4f);
    EXPECT_NEAR(path[0].y, 2 * std::sin(first), 1e-4f);
    EXPECT_EQ(path.back() == Vector2(0, 0), c.centre);
    // A closing centre has magnitude 0 and is left out of the radius check. Adding to i instead of
    // subtracting from the unsigned size avoids a wrap below zero.
    for (size_t i = 0; i + (c.centre ? 1 : 0) < path.size(); ++i)
        EXPECT_NEAR(path[i].magnitude(), 2, 1e-4f);
}

// The full circle has 9 rim points for 8 segments and no centre. A resolution of 1 is raised to 3
// segments, which gives 4 rim points and the centre, 5 in all.
INSTANTIATE_TEST_SUITE_P(Fans, FanPathTest,
                         ::testing::Values(FanCase{"QuarterFan", 90, 90, 4, 6, true},
                                           FanCase{"FullCircleHasNoCentre", 360, 0, 8, 9, false},
                                           FanCase{"TooFewSegmentsAreThree", 60, 90, 1, 5, true}),
                         [](const auto& info) { return info.param.name; });

class MagnetTest : public PropsTestWorld {
protected:
    // toggleOnAwake is read on waking, so it has to be set inside the lambda.
    MagnetBehaviour* Magnet(bool on = true) {
        return Staged<MagnetBehaviour>("Prefabs/Props/Magnet", {0, 0},
                                       [&](MagnetBehaviour& m) { m.toggleOnAwake = on; });
    }
    // The angle the particle system's arc is centred on.
    static float ArcCentre(ParticleSystem* p) {
        // The arc spreads from the system's rotation to one side, so half of it is added: a
        // rotation of 60 with an arc of 60 is centred on 90, straight up.
        return p->transform()->localEulerAngles().z + p->shape.arc / 2;
    }
};

TEST_F(MagnetTest, PullsABodyInItsFanAndPushesItOnceSwapped) {
    MagnetBehaviour* magnet = Magnet();
    Steps(1);
    EXPECT_FLOAT_EQ(magnet->PointEffector->forceMagnitude(), -60);
    EXPECT_EQ(magnet->CurrentParticleSystem.get(), magnet->PullingParticlePrefab.get());
    // The ball has no gravity and starts at rest, so its downward speed comes from the magnet
    // alone.
    Rigidbody2D* pulled = Ball("DynamicPhysicalObject", {0, 3}, {0, 0}, 0.2f);
    t.StepSeconds(0.3);
    EXPECT_LT(pulled->velocity().y, -1);
    // Removed at once, so that it can't collide with the second ball or be pushed along with it.
    Object::DestroyImmediate(pulled->gameObject());

    // The checks after the swap run without a step: the force, the current system and the
    // emissions must change within the call.
    magnet->SwapForce();
    EXPECT_FALSE(magnet->isPulling);
    EXPECT_FLOAT_EQ(magnet->PointEffector->forceMagnitude(), 60);
    EXPECT_EQ(magnet->CurrentParticleSystem.get(), magnet->PushingParticlePrefab.get());
    EXPECT_TRUE(magnet->PushingParticlePrefab->emission.enabled);
    EXPECT_FALSE(magnet->PullingParticlePrefab->emission.enabled);
    EXPECT_FLOAT_EQ(magnet->PushingParticlePrefab->shape.radius, 0);
    Rigidbody2D* pushed = Ball("DynamicPhysicalObject", {0, 1.5f}, {0, 0}, 0.2f);
    t.StepSeconds(0.3);
    EXPECT_GT(pushed->velocity().y, 1);
}

TEST_F(MagnetTest, SwitchedOffItMovesNothingAndIgnoresSwaps) {
    MagnetBehaviour* magnet = Magnet(false);
    Steps(1);
    EXPECT_FALSE(magnet->IsOn());
    EXPECT_FALSE(magnet->PullingParticlePrefab->emission.enabled);
    magnet->SwapForce();
    // The swap was ignored, so the magnet still pulls when it is switched on below.
    EXPECT_TRUE(magnet->isPulling);
    Rigidbody2D* body = Ball("DynamicPhysicalObject", {0, 3}, {0, 0}, 0.2f);
    t.StepSeconds(0.3);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
    // The same resting ball is used again, so the only thing that changes between the two velocity
    // checks is the switch.
    magnet->ToggleMagnet();
    EXPECT_TRUE(magnet->IsOn());
    EXPECT_TRUE(magnet->PullingParticlePrefab->emission.enabled);
    t.StepSeconds(0.3);
    EXPECT_LT(body->velocity().y, -1);
    magnet->ToggleMagnet();
    EXPECT_FALSE(magnet->PullingParticlePrefab->emission.enabled);
}

TEST_F(MagnetTest, FourSwapsLeaveBothArcsCentredOnTheFan) {
    MagnetBehaviour* magnet = Magnet();
    Steps(1);
    // An even number of swaps ends on pulling again. Repeating them would add up any rotation that
    // a swap failed to undo.
    for (int i = 0; i < 4; ++i) {
        magnet->SwapForce();
        Steps(1);
    }
    EXPECT_TRUE(magnet->isPulling);
    // The fan is 60 degrees about straight up.
    EXPECT_NEAR(ArcCentre(magnet->PullingParticlePrefab.get()), 90, 1e-3f);
    // The system that isn't in use must stay aligned too, since the next swap brings it back.
    EXPECT_NEAR(ArcCentre(magnet->PushingParticlePrefab.get()), 90, 1e-3f);
    EXPECT_FLOAT_EQ(magnet->PullingParticlePrefab->main.startLifetime, 4);
}

}  // namespace
