/*
 * Plays particle systems on a fake clock of 0.125 s frames and checks how many particles live,
 * where they are and whether the system still runs. Most tests take a stopped burst system, change
 * its settings, call Play and then step. The burst appears on the first step after Play at age
 * zero, so a lifetime of 0.5 s ends four steps later.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestEngine.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() : t(Options()) {}
    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.frameSeconds = 0.125;
        return o;
    }
    // A system that only bursts, stopped until the test plays it.
    ParticleSystem* MakeBurst(const char* name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        // Stopped and emptied first, so the settings below meet a system that holds no particles.
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.loop = false;
        ps->main.duration = 1;
        ps->main.startLifetime = 0.5f;
        // Without speed, particles stay where they are born unless a test sets one.
        ps->main.startSpeed = 0;
        ps->emission.rateOverTime = 0;
        // One burst of 12 at the start of the cycle. With the rate at 0, the count after a burst
        // is exactly 12.
        ps->emission.bursts = {{0, 12, 1, 0.01f}};
        return ps;
    }
    TestEngine t;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndAOnceSystemThenStops) {
    ParticleSystem* ps = MakeBurst("Hit");
    ps->Play();
    t.Step();
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    t.Step(4);  // 0.5 s: the burst's lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // the cycle still runs
    // Ten steps in all carry the system past its cycle of 1 s, and without loop it stops by
    // itself.
    t.Step(5);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, RateAndLoopingCyclesEmitSteadily) {
    ParticleSystem* ps = MakeBurst("Jet");
    ps->emission.bursts.clear();
    ps->emission.rateOverTime = 16;
    ps->main.loop = true;
    ps->main.duration = 0.5f;
    // Longer than the test runs, so no particle dies and the count equals what was emitted: 8 in
    // each of four cycles, 32 in all.
    ps->main.startLifetime = 10;
    ps->Play();
    t.StepSeconds(2);
    EXPECT_EQ(ps->particleCount(), 32);  // 16 a second, cycle after cycle
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, StopWithClearAndEmissionOff) {
    ParticleSystem* ps = MakeBurst("Spark");
    ps->Play();
    t.Step();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_EQ(ps->particleCount(), 12);  // they fade out on their own
    // Played again with no step in between, so the clear below must also remove the 12 particles
    // left from the first run.
    ps->Play();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->liveParticles().empty());

    ps->emission.enabled = false;
    ps->Play();
    t.Step(2);
    EXPECT_EQ(ps->particleCount(), 0);
    // Switching emission off silences the burst too, but the system itself still counts as
    // playing.
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = MakeBurst("Magnet");
    ParticleSystem* child = MakeBurst("Glow", parent->transform());
    // Children are included by default; the test never plays the child directly.
    parent->Play();
    t.Step();
    EXPECT_EQ(child->particleCount(), 12);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    // Passing false leaves the children out. The child was emptied above, so a burst of its own
    // would show in the count.
    parent->Play(false);
    t.Step();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ShapesAndGravityPlaceParticles) {
    ParticleSystem* ps = MakeBurst("Ring");
    ps->transform()->SetPosition({5, 0, 0});
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = 2;
    ps->shape.radiusThickness = 0;  // on the edge
    ps->shape.arc = 90;             // the upper right quarter
    ps->Play();
    t.Step();
    ASSERT_EQ(ps->liveParticles().size(), 12u);
    for (const auto& p : ps->liveParticles()) {
        // Particle positions are in world space, so the system's own position is taken off before
        // measuring the ring.
        Vector2 local = p.position - Vector2{5, 0};
        EXPECT_NEAR(local.magnitude(), 2, 1e-4f);
        // The slack admits particles at the two ends of the arc, where rounding can give a tiny
        // negative value.
        EXPECT_GE(local.x, -1e-4f);
        EXPECT_GE(local.y, -1e-4f);
    }

    ParticleSystem* jet = MakeBurst("Jet");
    jet->shape.shapeType = ParticleSystemShapeType::Cone;
    // With no radius and no angle the cone shrinks to a single ray, so the particles share one
    // path.
    jet->shape.radius = 0;
    jet->shape.angle = 0;
    jet->main.startSpeed = 4;
    jet->main.gravityModifier = 1;
    jet->main.startLifetime = 5;
    jet->Play();
    t.Step(3);  // 0.25 s along the local up axis, falling
    for (const auto& p : jet->liveParticles()) {
        EXPECT_NEAR(p.position.x, 0, 1e-4f);
        // Gravity changes the speed before each move, so the two moves are 0.125 * (4 - 0.125g)
        // and 0.125 * (4 - 0.25g), together about 1 - 0.46 = 0.54. The exact parabola would give
        // 0.69, far outside the tolerance.
        EXPECT_NEAR(p.position.y, 4 * 0.25f - 9.81f * (0.125f * 0.125f + 0.25f * 0.125f), 1e-3f);
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirSystemAndWorldOnesStay) {
    for (auto space :
         {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ParticleSystem* ps = MakeBurst("Trail");
        ps->main.simulationSpace = space;
        // Without a shape the particles are born at the system's position, x = 0, so a later x of
        // 3 can come only from following it.
        ps->shape.enabled = false;
        ps->main.startLifetime = 5;
        ps->Play();
        t.Step();
        ps->transform()->SetPosition({3, 0, 0});
        t.Step();
        float x = ps->liveParticles().front().position.x;
        EXPECT_FLOAT_EQ(x, space == ParticleSystemSimulationSpace::Local ? 3 : 0);
        Object::Destroy(ps->gameObject());
        // Destruction takes effect at the end of a frame, so this step clears the first system
        // away before the other space is tried.
        t.Step();
    }
}

TEST_F(ParticleSystemTest, SettingsLoadFromContentFields) {
    GameObject* go = GameObject::Create("Water");
    auto* ps = go->AddComponent<ParticleSystem>();
    FieldReadContext ctx;
    // Nested objects fill the modules, enums are read by their names, and a burst may give just
    // its time and count.
    ReadFields(*ps->typeInfo(), ps, ordered_json::parse(R"({
      "main": {"startLifetime": 1.2, "startSpeed": 7, "gravityModifier": 0.5, "simulationSpace": "World"},
      "emission": {"rateOverTime": 40, "bursts": [{"time": 0.1, "count": 3}]},
      "shape": {"shapeType": "Circle", "arc": 120, "radius": 0.5},
      "sortingOrder": 7})"),
               ctx);
    EXPECT_FLOAT_EQ(ps->main.startLifetime, 1.2f);
    EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 3);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Circle);
    EXPECT_FLOAT_EQ(ps->shape.arc, 120);
    EXPECT_EQ(ps->sortingOrder, 7);
}

}  // namespace
