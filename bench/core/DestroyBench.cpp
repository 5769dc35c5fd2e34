// Destruction costs that must stay linear in the number of objects: objects with delayed calls
// still pending, and many children of one parent. Each runs at two sizes; a linear cost grows
// four times from the first to the second, a quadratic one sixteen times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Core.h"
#include "engine/data/Reflect.h"

namespace {

class Ticker : public MonoBehaviour {
public:
    void Tick() { benchmark::DoNotOptimize(this); }
    static void Reflect(TypeBuilder<Ticker>& b) { b.Method("Tick", &Ticker::Tick); }
};

using BenchClock = std::chrono::steady_clock;

// Times one frame whose end destroys what was requested before it.
template <class Setup>
void TimeDestroyFrame(benchmark::State& state, Setup&& setup) {
    Log::SetConsoleEnabled(false);
    TypeRegistry::Instance().Register<Ticker>("Bench.Ticker");
    for (auto _ : state) {
        FakeClock clock;
        auto engine = std::make_unique<EngineCore>(clock);
        setup(static_cast<int>(state.range(0)));
        auto t0 = BenchClock::now();
        engine->Step();
        auto t1 = BenchClock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        engine.reset();
    }
    state.SetComplexityN(state.range(0));
}

// Every object has a delayed call pending when it is destroyed.
void BM_DestroyObjectsWithPendingInvokes(benchmark::State& state) {
    TimeDestroyFrame(state, [](int n) {
        std::vector<GameObject*> objects;
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("o");
            go->AddComponent<Ticker>()->Invoke("Tick", 10);
            objects.push_back(go);
        }
        for (GameObject* go : objects) Object::Destroy(go);
    });
}
BENCHMARK(BM_DestroyObjectsWithPendingInvokes)
    ->Arg(4096)
    ->Arg(16384)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A parent whose children are all destroyed in one frame, first child first.
void BM_DestroyChildrenOfOneParent(benchmark::State& state) {
    TimeDestroyFrame(state, [](int n) {
        GameObject* parent = GameObject::Create("parent");
        std::vector<GameObject*> children;
        for (int i = 0; i < n; ++i)
            children.push_back(GameObject::Create("c", parent->transform()));
        for (GameObject* c : children) Object::Destroy(c);
    });
}
BENCHMARK(BM_DestroyChildrenOfOneParent)
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
