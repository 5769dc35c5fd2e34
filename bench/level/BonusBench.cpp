// A bonus level's frame: the sample bonus scene with 200 coins bobbing, then with 200 coins and
// the 200 trails of as many collected ones flying to the counter (their sparkles included).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/level/LevelBenchScene.h"
#include "content/props/CollectibleCoinBehaviour.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderModule.h"
#include "level/bonus/CoinTrail.h"
#include "level/bonus/LevelInfoPanel.h"

namespace {

struct BonusScene : LevelBenchScene {
    BonusScene() : LevelBenchScene("Bonus", "zq-bonus-bench") {
        // The info panel goes after about two seconds.
        Step();
        for (int i = 0; i < 180 && Object::FindObjectOfType<LevelInfoPanel>(); ++i) Step();
        for (CollectibleCoinBehaviour* coin : Object::FindObjectsOfType<CollectibleCoinBehaviour>())
            Object::Destroy(coin->gameObject());
        Step();
    }
    // count coins in rows across the play field.
    std::vector<CollectibleCoinBehaviour*> Coins(int count) {
        std::shared_ptr<Prefab> coin = Resources::Load<Prefab>("Prefabs/Props/CollectibleCoin");
        std::vector<CollectibleCoinBehaviour*> made;
        for (int i = 0; i < count; ++i) {
            Vector3 at{-3.6f + static_cast<float>(i % 20) * 0.38f,
                       -4.5f + static_cast<float>(i / 20) * 0.9f, 0};
            made.push_back(Instantiate(coin, at, 0)->GetComponent<CollectibleCoinBehaviour>());
        }
        return made;
    }
};

void BM_BonusFrame200Coins(benchmark::State& state) {
    BonusScene scene;
    scene.Coins(200);
    for (int i = 0; i < 10; ++i) scene.Step();
    for (auto _ : state) scene.Step();
    state.counters["drawn"] = scene.render->stats().renderersDrawn;
}
BENCHMARK(BM_BonusFrame200Coins)->Unit(benchmark::kMicrosecond);

void BM_BonusFrame200CoinsAnd200Trails(benchmark::State& state) {
    BonusScene scene;
    scene.Coins(200);
    for (CollectibleCoinBehaviour* coin : scene.Coins(200)) coin->OnTriggerEnter2D(nullptr);
    scene.Step();
    // Slowed down, the trails stay in flight for the whole run, sparkles going.
    for (CoinTrail* trail : Object::FindObjectsOfType<CoinTrail>())
        trail->maxDistanceDelta = 0.001f;
    for (int i = 0; i < 30; ++i) scene.Step();
    for (auto _ : state) scene.Step();
    state.counters["trails"] = static_cast<double>(Object::FindObjectsOfType<CoinTrail>().size());
    state.counters["drawn"] = scene.render->stats().renderersDrawn;
}
BENCHMARK(BM_BonusFrame200CoinsAnd200Trails)->Unit(benchmark::kMicrosecond);

}  // namespace
