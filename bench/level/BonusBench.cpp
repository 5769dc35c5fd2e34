// A bonus level's frame: the sample bonus scene with 200 coins bobbing, then with 200 coins and
// the 200 trails of as many collected ones flying to the counter (their sparkles included).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameSetup.h"
#include "content/props/CollectibleCoinBehaviour.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/framework/Singleton.h"
#include "foundation/localization/LanguageController.h"
#include "foundation/save/UserPreferences.h"
#include "level/bonus/CoinTrail.h"
#include "level/bonus/LevelInfoPanel.h"

namespace {

struct BonusScene {
    BonusScene() : folder(std::filesystem::temp_directory_path() / "zq-bonus-bench") {
        std::filesystem::create_directories(folder);
        DataFolder::SetPath(folder.string());
        Log::SetConsoleEnabled(false);
        static const bool registered = [] {
            RegisterEngineTypes(TypeRegistry::Instance());
            RegisterGameTypes(TypeRegistry::Instance());
            return true;
        }();
        (void)registered;
        EngineCore::Settings settings;
        settings.assetsDir = DefaultAssetsDir();
        engine = std::make_unique<EngineCore>(clock, settings);
        SingletonRegistry::ResetAllForTests();
        Screen::SetResolution(540, 960);
        InstallEngineServices(*engine, true);
        InstallInput(*engine);
        render = InstallRenderer(*engine);
        InstallUi(*engine);
        UserPreferences::instance();
        LanguageController::instance();
        SceneManager::LoadScene("Bonus");
        // The info panel goes after about two seconds.
        for (int i = 0; i < 180 && Object::FindObjectOfType<LevelInfoPanel>(); ++i) Step();
        for (CollectibleCoinBehaviour* coin : Object::FindObjectsOfType<CollectibleCoinBehaviour>())
            Object::Destroy(coin->gameObject());
        Step();
    }
    ~BonusScene() {
        engine.reset();
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
        Log::SetConsoleEnabled(true);
    }
    void Step() {
        clock.Advance(1.0 / 60.0);
        engine->Step();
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

    std::filesystem::path folder;
    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    RenderModule* render = nullptr;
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
