// The stall a stage start takes for its enemies' looks. The first stage of a new world loads
// the world's look set synchronously (sixteen looks and their pictures, read from disk); a
// later stage of the same world takes it from the run-long cache. Each case times the stage's
// first frame: twelve standard enemies made from their template, announced and dressed. The
// lookup alone is timed too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/content/ContentBenchLevel.h"
#include "content/enemies/EnemiesSkinsSetter.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "level/data/WorldsVisuals.h"

namespace {

constexpr int kEnemies = 12;

class Stages : ContentBenchLevel {
public:
    Stages() {
        AddMainCamera(20);
        AddBox("Floor", {0, -0.5f}, {60, 1});
        visuals_ = Resources::Load<WorldsVisuals>("Visuals/PrehistoryWorldsVisuals");
        enemy_ = Resources::Load<Prefab>("Prefabs/Characters/Enemies/StandardEnemy");
        // Every system the first frame touches warmed once, the look set aside.
        Begin(1);
        End();
    }

    // A stage's first frame in a world.
    void Begin(int world) {
        GameObject* setter = GameObject::Create("Skins");
        auto* skins = setter->AddComponent<Skins::EnemiesSkinsSetter>();
        skins->worldsVisuals = visuals_;
        skins->currentWorldId = world;
        objects_.push_back(setter);
        for (int i = 0; i < kEnemies; ++i)
            objects_.push_back(Instantiate(enemy_, {-22 + i * 4.0f, 0, 0}, 0));
        Step();
    }
    void End() {
        for (GameObject* go : objects_) Object::Destroy(go);
        objects_.clear();
        Step();
    }
    Skins::EnemiesSkinsSetter* Setter() {
        if (!lookup_) {
            lookup_ = GameObject::Create("Lookup")->AddComponent<Skins::EnemiesSkinsSetter>();
            lookup_->worldsVisuals = visuals_;
        }
        return lookup_;
    }

private:
    std::shared_ptr<WorldsVisuals> visuals_;
    std::shared_ptr<Prefab> enemy_;
    std::vector<GameObject*> objects_;
    Skins::EnemiesSkinsSetter* lookup_ = nullptr;
};

// Worlds 2 and 3 in turn: every stage is the first of a new world.
void BM_FirstStageOfANewWorld(benchmark::State& state) {
    Stages stages;
    int world = 2;
    for (auto _ : state) {
        stages.Begin(world);
        state.PauseTiming();
        stages.End();
        world = world == 2 ? 3 : 2;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStageOfANewWorld)->Unit(benchmark::kMillisecond);

void BM_StageOfTheSameWorld(benchmark::State& state) {
    Stages stages;
    stages.Begin(2);
    stages.End();
    for (auto _ : state) {
        stages.Begin(2);
        state.PauseTiming();
        stages.End();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StageOfTheSameWorld)->Unit(benchmark::kMillisecond);

void BM_LookSetOfANewWorld(benchmark::State& state) {
    Stages stages;
    Skins::EnemiesSkinsSetter* setter = stages.Setter();
    int world = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(setter->GetEnemiesSkinAtlas(world));
        world = world == 2 ? 3 : 2;
    }
}
BENCHMARK(BM_LookSetOfANewWorld)->Unit(benchmark::kMillisecond);

void BM_LookSetFromTheCache(benchmark::State& state) {
    Stages stages;
    Skins::EnemiesSkinsSetter* setter = stages.Setter();
    setter->GetEnemiesSkinAtlas(2);
    for (auto _ : state) benchmark::DoNotOptimize(setter->GetEnemiesSkinAtlas(2));
}
BENCHMARK(BM_LookSetFromTheCache)->Unit(benchmark::kMicrosecond);

}  // namespace
