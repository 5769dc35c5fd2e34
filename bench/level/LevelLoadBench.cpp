// Loading the level scene until the player can aim: the scene, the HUD, the level controller's
// set-up, the spawned stage with its hero and enemies, and the start-up's first frame. The
// largest of the real stages, the first Prehistory world's last.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/Singleton.h"
#include "foundation/globals/Globals.h"
#include "foundation/localization/LanguageController.h"
#include "foundation/save/UserPreferences.h"
#include "level/data/GameplayeHelper.h"

namespace {

// The benchmark library may call a benchmark function several times to settle the iteration count,
// so this world clears shared state both when made and when destroyed.
struct LevelLoad {
    LevelLoad() : folder(std::filesystem::temp_directory_path() / "zq-level-load-bench") {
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
        // Drops observers left by an earlier world before this one registers its own.
        GameActions::ResetForTests();
        Screen::SetResolution(540, 960);
        InstallEngineServices(*engine, true);
        InstallInput(*engine);
        InstallRenderer(*engine);
        InstallUi(*engine);
        UserPreferences::instance();
        LanguageController::instance();
        Step();
        // The observer holds this world's address, so the world must stay where it is until the
        // registration is dropped.
        GameActions::OnInputEnableChanged.Register(
            Observable::Subject<bool>::Observer([this](bool on) { aimable = on; }));
    }
    ~LevelLoad() {
        // Comes before the engine's teardown, so that no late input event reaches the observer of
        // a dying world.
        GameActions::ResetForTests();
        engine.reset();
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
        Log::SetConsoleEnabled(true);
    }
    void Step() {
        clock.Advance(1.0 / 60.0);
        engine->Step();
    }
    // Frames from the load request to the first frame with the input on.
    int LoadUntilAimable(int absoluteLevelId) {
        // The mode and level are set before the scene is requested, so that its set-up finds them.
        GameplayeHelper::InitializeGameData(GameMode::Prehistory, absoluteLevelId);
        // The previous pass left this true; without the reset the loop would end at once and
        // report 0 frames.
        aimable = false;
        SceneManager::LoadScene("GameRoom");
        int frames = 0;
        // The cap of 600 frames is ten seconds of game time. It ends a load that never turns the
        // input on, so a result of 600 may mean that the player could not aim.
        while (!aimable && frames < 600) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::filesystem::path folder;
    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    bool aimable = false;
};

void BM_GameRoomToFirstAimableFrame(benchmark::State& state) {
    LevelLoad world;
    const int level = static_cast<int>(state.range(0));
    int frames = 0;
    // One world serves all passes, so from the second on, the load also replaces the level before
    // it. The counter keeps the last pass's frames, while the reported time is real time, not the
    // fake clock's.
    for (auto _ : state) frames = world.LoadUntilAimable(level);
    state.counters["frames"] = frames;
}
// The 3 arrives through state.range(0) as the absolute level id.
BENCHMARK(BM_GameRoomToFirstAimableFrame)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
