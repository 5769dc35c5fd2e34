// One frame of a thrown weapon's aim: the preview moves its 20 dots and 10 enemies ask whether
// the path passes them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Core.h"
#include "engine/data/Prefab.h"
#include "level/hero/ThrowTrajectory.h"

namespace {

struct PreviewWorld {
    PreviewWorld() {
        Log::SetConsoleEnabled(false);
        engine = std::make_unique<EngineCore>(clock);
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        InstallEngineServices(*engine, true);
        {
            ConstructionScope scope;
            preview = GameObject::Create("Preview")->AddComponent<ThrowTrajectory>();
            preview->trajectoryPointPrefab =
                Prefab::LoadTemplate("Prefabs/Projectiles/TrajectoryDot");
        }
        for (int i = 0; i < 10; ++i)
            enemies.push_back(
                {-4.0f + static_cast<float>(i), 1.5f + 0.3f * static_cast<float>(i), 0});
        clock.Advance(0.02);
        engine->Step();
    }
    ~PreviewWorld() {
        engine.reset();
        Log::SetConsoleEnabled(true);
    }

    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    ThrowTrajectory* preview = nullptr;
    std::vector<Vector3> enemies;

    // The preview's work in one frame of dragging: the path moves a little, every enemy asks.
    int AimFrame() {
        sweep = sweep > 1 ? 0 : sweep + 0.01f;
        preview->Show({-3, -4, 0}, {sweep, 1, 0}, 600, 1, 1);
        int overlapping = 0;
        for (const Vector3& enemy : enemies) overlapping += preview->IsOverlapping(enemy);
        return overlapping;
    }
    float sweep = 0;
};

void BM_PreviewShowAndTenOverlaps(benchmark::State& state) {
    PreviewWorld world;
    int overlapping = 0;
    for (auto _ : state) overlapping += world.AimFrame();
    benchmark::DoNotOptimize(overlapping);
    state.counters["dots"] = static_cast<double>(world.preview->points.size());
}
BENCHMARK(BM_PreviewShowAndTenOverlaps)->Unit(benchmark::kMicrosecond);

// The same with the engine's whole frame around it, for scale.
void BM_FrameWithPreview(benchmark::State& state) {
    PreviewWorld world;
    int overlapping = 0;
    for (auto _ : state) {
        overlapping += world.AimFrame();
        world.clock.Advance(1.0 / 60);
        world.engine->Step();
    }
    benchmark::DoNotOptimize(overlapping);
}
BENCHMARK(BM_FrameWithPreview)->Unit(benchmark::kMicrosecond);

}  // namespace
