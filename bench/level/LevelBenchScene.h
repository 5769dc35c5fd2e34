/*
 * Builds a headless engine with its services, input, renderer and UI, requests the named scene,
 * and undoes it all on destruction. Time comes from a fake clock that Step moves by a sixtieth of
 * a second before running one frame. The constructor runs no frame, so derived scenes call Step
 * before they search for objects. The data folder and the singletons are shared by the whole
 * process, so keep one such scene alive at a time.
 */
#pragma once
// A scene of the game loaded on the headless engine as after the boot: every type registered
// as the app does, the save record and the texts made, a 540 x 960 screen and a data folder of
// its own, removed afterwards.
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/framework/Singleton.h"
#include "foundation/localization/LanguageController.h"
#include "foundation/save/UserPreferences.h"

struct LevelBenchScene {
    LevelBenchScene(const std::string& scene, const std::string& folderName)
        : folder(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::create_directories(folder);
        DataFolder::SetPath(folder.string());
        Log::SetConsoleEnabled(false);
        // A local static is initialised once per process, so further scenes skip the registration.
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
        SceneManager::LoadScene(scene);
    }
    // The engine goes first, while the singletons and the folder its teardown may touch still
    // exist.
    ~LevelBenchScene() {
        engine.reset();
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
        Log::SetConsoleEnabled(true);
    }
    // A copy's destructor would reset the singletons and delete the folder a second time.
    LevelBenchScene(const LevelBenchScene&) = delete;
    LevelBenchScene& operator=(const LevelBenchScene&) = delete;

    void Step() {
        clock.Advance(1.0 / 60.0);
        engine->Step();
    }

    std::filesystem::path folder;
    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    RenderModule* render = nullptr;
};
