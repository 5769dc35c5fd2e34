// The level scene's UI: what a lost or won stage costs to put on screen, a frame with the HUD
// and a panel shown, a bullet row rebuilt and spent, and the scene loaded until the player can
// aim.
#include <benchmark/benchmark.h>

#include "bench/level/LevelBenchScene.h"
#include "engine/core/Core.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "foundation/events/GameActions.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/GameplayeHelper.h"
#include "level/hud/GameRoomUIController.h"
#include "level/hud/UI_BulletsList.h"
#include "level/panels/EndPanelsFactory.h"
#include "level/panels/UI_LosePanel.h"
#include "level/panels/UI_WinPanel.h"

namespace {

// The level scene loaded on the headless engine, as after the boot.
struct LevelScene : LevelBenchScene {
    LevelScene() : LevelBenchScene("GameRoom", "zq-level-ui-bench") {
        for (int i = 0; i < 3; ++i) Step();
        factory = Object::FindObjectOfType<EndPanelsFactory>();
        hud = Object::FindObjectOfType<GameRoomUIController>();
    }

    EndPanelsFactory* factory = nullptr;
    GameRoomUIController* hud = nullptr;
};

// Creating the lose panel (its hero, animators and buttons) and removing it again.
void BM_LosePanelCreate(benchmark::State& state) {
    LevelScene scene;
    for (auto _ : state) {
        UI_LosePanel* panel = scene.factory->CreateLosePanel(EndPanelsFactory::LoseType::NoAmmo);
        panel->Initialize(2, EndPanelsFactory::LoseType::NoAmmo);
        Object::DestroyImmediate(panel->gameObject());
    }
}
BENCHMARK(BM_LosePanelCreate)->Unit(benchmark::kMicrosecond);

void BM_WinPanelCreate(benchmark::State& state) {
    LevelScene scene;
    IGameModeData* age = GameModeDataManager::instance()->GetGameModeData(GameMode::Prehistory);
    for (auto _ : state) {
        UI_WinPanel* panel = scene.factory->CreateWinPanel(2, age, 0, 0);
        Object::DestroyImmediate(panel->gameObject());
    }
}
BENCHMARK(BM_WinPanelCreate)->Unit(benchmark::kMicrosecond);

// One frame of the level scene with the HUD and the lose panel on screen (layout and the draw
// list; the headless back end draws no pixels).
void BM_FrameWithHudAndLosePanel(benchmark::State& state) {
    LevelScene scene;
    scene.factory->CreateLosePanel(EndPanelsFactory::LoseType::NoAmmo)
        ->Initialize(2, EndPanelsFactory::LoseType::NoAmmo);
    for (int i = 0; i < 120; ++i) scene.Step();
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_FrameWithHudAndLosePanel)->Unit(benchmark::kMicrosecond);

// A stage's row: 12 normal and 3 extra shots, every shot spent.
void BM_BulletRowBuildAndSpend(benchmark::State& state) {
    LevelScene scene;
    UI_BulletsList* row = scene.hud->Bullets();
    BulletSprites sprites{GameMode::Prehistory,
                          Resources::Load<Sprite>("Sprites/UI/Bullets/Prehistory_StoneShadow"),
                          Resources::Load<Sprite>("Sprites/UI/Bullets/Prehistory_Stone")};
    for (auto _ : state) {
        row->InitializeBulletSprites(15, 3, sprites);
        for (int i = 0; i < 15; ++i) row->UseBullet();
        // The replaced icons go at the end of a frame.
        scene.Step();
    }
}
BENCHMARK(BM_BulletRowBuildAndSpend)->Unit(benchmark::kMicrosecond);

// "GameRoom" loaded on a stage until its first frame with the input on: the scene, the HUD, the
// level controller's set-up with the spawned stage (hero, walls, enemies) and its start-up. The
// stage is the largest of the real ones, the first Prehistory world's last.
void BM_GameRoomToFirstAimableFrame(benchmark::State& state) {
    // Declared first: the observer may still hear the scene's teardown.
    bool aimable = false;
    LevelScene scene;
    GameActions::OnInputEnableChanged.Register(
        Observable::Subject<bool>::Observer([&aimable](bool on) { aimable = on; }));
    int frames = 0;
    for (auto _ : state) {
        GameplayeHelper::InitializeGameData(GameMode::Prehistory, static_cast<int>(state.range(0)));
        aimable = false;
        SceneManager::LoadScene("GameRoom");
        for (frames = 0; !aimable && frames < 600; ++frames) scene.Step();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GameRoomToFirstAimableFrame)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
