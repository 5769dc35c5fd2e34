// Physics costs that must stay linear in their work: the de-duplication of the "All" queries,
// colliders added and set up one by one within a frame, and many bodies destroyed while they
// touch one collider. Each runs at two sizes; a linear cost grows four times from the first to
// the second, a quadratic one sixteen times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using BenchClock = std::chrono::steady_clock;

double Seconds(BenchClock::time_point from) {
    return std::chrono::duration<double>(BenchClock::now() - from).count();
}

class World {
public:
    World() {
        Log::SetConsoleEnabled(false);
        RegisterPhysicsTypes(TypeRegistry::Instance());
        engine_ = std::make_unique<EngineCore>(clock_);
        engine_->AddModule(std::make_unique<PhysicsWorld2D>(*engine_));
    }
    // One frame with one fixed step.
    void Step() {
        clock_.Advance(0.02);
        engine_->Step();
    }
    // One frame without a fixed step.
    void Frame() { engine_->Step(); }

private:
    FakeClock clock_;
    std::unique_ptr<EngineCore> engine_;
};

// n capsules on the x axis, 0.5 apart, so that a ray or a cast along it meets them all and a
// circle or box around them overlaps them all. A capsule is three shapes, so each collider is
// met three times and has to be reported once.
void RowOfColliders(int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("c");
        go->transform()->SetPosition({0.5f * static_cast<float>(i), 0, 0});
        auto* capsule = go->AddComponent<CapsuleCollider2D>();
        capsule->SetDirection(CapsuleDirection2D::Horizontal);
        capsule->SetSize({0.4f, 0.2f});
    }
}

template <class Query>
void TimeQuery(benchmark::State& state, Query&& query) {
    World world;
    int n = static_cast<int>(state.range(0));
    RowOfColliders(n);
    world.Step();
    size_t found = 0;
    for (auto _ : state) {
        auto t0 = BenchClock::now();
        found = query(n);
        state.SetIterationTime(Seconds(t0));
    }
    state.counters["hits"] = static_cast<double>(found);
}

void BM_RaycastAll(benchmark::State& state) {
    TimeQuery(state, [](int n) {
        return Physics2D::RaycastAll({-1, 0}, {1, 0}, 0.5f * static_cast<float>(n) + 2).size();
    });
}
void BM_CircleCastAll(benchmark::State& state) {
    TimeQuery(state, [](int n) {
        return Physics2D::CircleCastAll({-1, 0}, 0.1f, {1, 0}, 0.5f * static_cast<float>(n) + 2)
            .size();
    });
}
void BM_OverlapCircleAll(benchmark::State& state) {
    TimeQuery(state, [](int n) {
        float half = 0.25f * static_cast<float>(n);
        return Physics2D::OverlapCircleAll({half, 0}, half + 1).size();
    });
}
void BM_OverlapBoxAll(benchmark::State& state) {
    TimeQuery(state, [](int n) {
        float half = 0.25f * static_cast<float>(n);
        return Physics2D::OverlapBoxAll({half, 0}, {2 * half + 2, 2}, 0).size();
    });
}
BENCHMARK(BM_RaycastAll)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircleCastAll)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapCircleAll)
    ->Arg(2000)
    ->Arg(8000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapBoxAll)->Arg(2000)->Arg(8000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Objects made in code, each given a collider that is then set up field by field, as a level
// builder does, all in one frame; the time runs to the end of that frame's fixed step.
void BM_CollidersSetUpInOneFrame(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world;
        auto t0 = BenchClock::now();
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("wall");
            go->transform()->SetPosition(
                {static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0});
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize({1.5f, 0.5f});
            box->SetOffset({0.1f, 0});
            box->SetIsTrigger(i % 2 == 0);
        }
        world.Step();
        state.SetIterationTime(Seconds(t0));
    }
}
BENCHMARK(BM_CollidersSetUpInOneFrame)
    ->Arg(2500)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Bodies resting in one big ground collider, all destroyed in one frame.
void BM_DestroyBodiesTouchingOneCollider(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    constexpr int kRow = 200;
    for (auto _ : state) {
        World world;
        GameObject* ground = GameObject::Create("ground");
        ground->transform()->SetPosition({kRow / 2.0f, 0, 0});
        ground->AddComponent<BoxCollider2D>()->SetSize({kRow + 2.0f, 2.0f * (n / kRow) + 2});
        std::vector<GameObject*> bodies;
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("body");
            go->transform()->SetPosition(
                {static_cast<float>(i % kRow), static_cast<float>(i / kRow) * 2 - (n / kRow), 0});
            go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
            go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
            bodies.push_back(go);
        }
        world.Step();
        world.Step();
        for (GameObject* go : bodies) Object::Destroy(go);
        auto t0 = BenchClock::now();
        world.Frame();
        state.SetIterationTime(Seconds(t0));
    }
}
BENCHMARK(BM_DestroyBodiesTouchingOneCollider)
    ->Arg(8000)
    ->Arg(32000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
