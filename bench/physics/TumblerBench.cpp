// 800 small boxes in a turning box, stepped through the engine and the same world through
// Box2D alone. The engine's step should cost at most 1.15 times Box2D's; TumblerRatio reports
// the ratio from both worlds stepped side by side.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <box2d/box2d.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// At i % 40 and i / 40 this makes exactly 20 full rows.
constexpr int kBoxes = 800;
constexpr float kBoxSize = 0.25f;
constexpr float kTurnDegreesPerSecond = 9;  // a slow turn keeps the pile tumbling
// Both worlds advance by this much per step, so 200 warm-up steps are 4 simulated seconds, a turn
// of 36 degrees, and 500 measured ones are 10 seconds, a further 90 degrees.
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 200;
constexpr int kMeasuredSteps = 500;
constexpr float kFriction = 0.4f;      // the engine's default material
constexpr float kAngularDrag = 0.05f;  // and body settings

// Where box i starts: rows of 40 in the middle of the container.
b2Vec2 BoxStart(int i) {
    // The 0.4 spacing leaves gaps of 0.15 between boxes of 0.25, so none overlap at the start.
    // Columns run from x = -7.8 to 7.8 and rows from y = 2.0 to 9.6; box 41 starts at (-7.4, 2.4).
    return {-7.8f + 0.4f * static_cast<float>(i % 40), 2.0f + 0.4f * static_cast<float>(i / 40)};
}

struct Wall {
    // Relative to the container's centre, so the walls turn with it.
    b2Vec2 center;
    // Full width and height. Box2D wants half extents and gets them halved; the engine's collider
    // takes them as they are.
    b2Vec2 size;
};
// Each wall is 1 thick and centred 10 out, which leaves an inner space of 19 by 19.
const Wall kWalls[] = {
    {{10, 0}, {1, 20}}, {{-10, 0}, {1, 20}}, {{0, 10}, {20, 1}}, {{0, -10}, {20, 1}}};
const b2Vec2 kContainerAt{0, 10};

class RawTumbler {
public:
    RawTumbler() : world_(b2Vec2(0, -9.81f)) {
        b2BodyDef cd;
        // A kinematic body keeps its set spin: neither gravity nor the weight of the boxes changes
        // it.
        cd.type = b2_kinematicBody;
        cd.position = kContainerAt;
        // Box2D takes radians per second: 9 degrees become about 0.157.
        cd.angularVelocity = kTurnDegreesPerSecond * b2_pi / 180;
        b2Body* container = world_.CreateBody(&cd);
        for (const Wall& w : kWalls) {
            // CreateFixture copies the shape, so a local one per wall is enough.
            b2PolygonShape shape;
            shape.SetAsBox(w.size.x / 2, w.size.y / 2, w.center, 0);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.friction = kFriction;
            container->CreateFixture(&fd);
        }
        for (int i = 0; i < kBoxes; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            // Adding the container's centre and taking off (0, 10) cancel out, so BoxStart's
            // values are world positions. Both worlds use the same expression; change them
            // together or the piles differ.
            bd.position = kContainerAt + BoxStart(i) - b2Vec2(0, 10);
            bd.angularDamping = kAngularDrag;
            b2Body* body = world_.CreateBody(&bd);
            b2PolygonShape shape;
            shape.SetAsBox(kBoxSize / 2, kBoxSize / 2);
            b2FixtureDef fd;
            fd.shape = &shape;
            // With an area of 0.25 x 0.25 this gives a mass of 0.0625, the value the engine world
            // sets directly.
            fd.density = 1;
            fd.friction = kFriction;
            body->CreateFixture(&fd);
        }
    }
    // 8 velocity and 3 position iterations; the solver's cost grows with both, so they weigh on
    // the ratio.
    void Step() { world_.Step(kStep, 8, 3); }
    int contactCount() const { return world_.GetContactCount(); }

private:
    b2World world_;
};

class EngineTumbler {
public:
    EngineTumbler() : engine_(clock_) {
        Log::SetConsoleEnabled(false);
        RegisterPhysicsTypes(TypeRegistry::Instance());
        // The physics module goes in before the first body or collider is created.
        engine_.AddModule(std::make_unique<PhysicsWorld2D>(engine_));
        GameObject* container = GameObject::Create("Container");
        container->transform()->SetPosition({kContainerAt.x, kContainerAt.y, 0});
        auto* rb = container->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetAngularVelocity(kTurnDegreesPerSecond);
        for (const Wall& w : kWalls) {
            auto* box = container->AddComponent<BoxCollider2D>();
            box->SetOffset({w.center.x, w.center.y});
            box->SetSize({w.size.x, w.size.y});
        }
        for (int i = 0; i < kBoxes; ++i) {
            GameObject* go = GameObject::Create("Box");
            b2Vec2 p = kContainerAt + BoxStart(i) - b2Vec2(0, 10);
            go->transform()->SetPosition({p.x, p.y, 0});
            auto* body = go->AddComponent<Rigidbody2D>();
            body->SetMass(kBoxSize * kBoxSize);  // density 1, as in the raw world
            go->AddComponent<BoxCollider2D>()->SetSize({kBoxSize, kBoxSize});
        }
    }
    void Step() {
        // The clock moves first, so that the engine step finds 0.02 s gone by, as much as the raw
        // world gets per step.
        clock_.Advance(kStep);
        engine_.Step();
    }

private:
    // Declared before engine_, which is constructed with it, so the clock is built first and
    // destroyed last.
    FakeClock clock_;
    EngineCore engine_;
};

template <class Tumbler>
void RunTumbler(benchmark::State& state) {
    auto tumbler = std::make_unique<Tumbler>();
    // Untimed: the boxes start apart in mid-air, and stepping from there would mix the cheap fall
    // into the cost of the pile.
    for (int i = 0; i < kWarmUpSteps; ++i) tumbler->Step();
    for (auto _ : state) tumbler->Step();
}

void TumblerBox2D(benchmark::State& state) {
    RunTumbler<RawTumbler>(state);
}
void TumblerEngine(benchmark::State& state) {
    RunTumbler<EngineTumbler>(state);
}

// Both worlds step in turn, each timed on its own; the counters give the mean step times and
// their ratio.
void TumblerRatio(benchmark::State& state) {
    auto raw = std::make_unique<RawTumbler>();
    auto engine = std::make_unique<EngineTumbler>();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        raw->Step();
        engine->Step();
    }
    using Clock = std::chrono::steady_clock;
    double rawSeconds = 0, engineSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        raw->Step();
        // One reading ends the raw step and starts the engine's, so nothing falls between the two
        // intervals.
        auto t1 = Clock::now();
        engine->Step();
        auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    auto n = static_cast<double>(state.iterations());
    // Total seconds to mean milliseconds: 1.5 s over 500 steps gives 3 ms.
    state.counters["box2d_ms"] = rawSeconds / n * 1e3;
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    // A ratio of totals, not a mean of per-step ratios, so one odd short step cannot distort it.
    state.counters["ratio"] = engineSeconds / rawSeconds;
    // Taken from the raw world after its last step. Box2D also counts pairs whose bounding boxes
    // overlap without touching.
    state.counters["contacts"] = raw->contactCount();
}

}  // namespace

// A fixed iteration count makes every run cover the same stretch of the tumble; each repetition
// builds its world anew.
BENCHMARK(TumblerBox2D)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredSteps)->Repetitions(3);
BENCHMARK(TumblerEngine)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredSteps)->Repetitions(3);
BENCHMARK(TumblerRatio)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredSteps)->Repetitions(3);
