/*
 * Measures what the engine spends per frame on calling 10,000 components, once through Update and
 * once through coroutines resumed each frame. The callbacks do almost nothing, so the time is
 * mostly the engine's own dispatch.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {

class EmptyUpdate : public MonoBehaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class FrameWaiter : public MonoBehaviour {
public:
    Routine Loop() {
        // Never finishes, so the number of waiting routines stays at 10,000 throughout the run.
        for (;;) co_await NextFrame();
    }
};

void BM_FrameWith10kUpdates(benchmark::State& state) {
    FakeClock clock;
    EngineCore engine(clock);
    for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<EmptyUpdate>();
    // One frame runs untimed, so the first-frame work of new components is left out.
    clock.Advance(1.0 / 60);
    engine.Step();
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        engine.Step();
    }
}
BENCHMARK(BM_FrameWith10kUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameWith10kRoutines(benchmark::State& state) {
    FakeClock clock;
    EngineCore engine(clock);
    for (int i = 0; i < 10000; ++i) {
        auto* w = GameObject::Create("o")->AddComponent<FrameWaiter>();
        w->StartCoroutine(w->Loop());
    }
    clock.Advance(1.0 / 60);
    engine.Step();
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        engine.Step();
    }
}
BENCHMARK(BM_FrameWith10kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
