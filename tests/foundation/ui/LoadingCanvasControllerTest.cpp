/*
 * Runs the loading curtain inside a stepped engine: a scene request makes the curtain from its
 * template, darkens it, announces the scene, loads it and lightens again. The base fixture listens
 * to the static scene-change event and records what was active at that moment, which lets the
 * tests tell the announcement from the load. Derived fixtures supply the engine, one with the
 * usual content and one with a folder that lacks the template. Without a template the scene is
 * loaded directly, with no fade and no announcement.
 */
#include "foundation/ui/LoadingCanvasController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/UserPreferences.h"
#include "tests/support/GameTestEngine.h"

namespace {

// A snapshot taken inside the callback. The active scene and the frame have moved on by the time a
// test looks, so they cannot be read afterwards.
struct Announcement {
    std::string scene;
    std::string activeThen;
    int64_t frame;
};

class Curtain : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        // The event is static and outlives a fixture. The listener captures this fixture, so it is
        // cleared again in TearDown, before the object it points to is gone.
        LoadingCanvasController::OnSceneChange.Clear();
        LoadingCanvasController::OnSceneChange.Add([this](std::string scene) {
            announced.push_back({scene, SceneManager::GetActiveScene().name, Time::frameCount()});
        });
    }
    void TearDown() override { LoadingCanvasController::OnSceneChange.Clear(); }

    static LoadingCanvasController* Find() {
        return Object::FindObjectOfType<LoadingCanvasController>();
    }
    static float Alpha(LoadingCanvasController* c) { return c->darkBackground->color().a; }

    std::vector<Announcement> announced;
};

// The engine is kept out of the base fixture so that the splash test can build a fresh one on each
// pass of its loop.
class CurtainWithContent : public Curtain {
protected:
    GameTestEngine engine;
};

TEST_F(CurtainWithContent, FadesInAnnouncesLoadsThenFadesOut) {
    // The shared pointer returned here dies at the end of the statement, so the test itself does
    // not keep the asset alive. The weak pointer then shows when the unused asset is unloaded:
    // still there halfway through the fade, gone after the load.
    std::weak_ptr<TextAsset> unused = Resources::Load<TextAsset>("Prefabs/UI/LoadingCanvas");
    int64_t start = Time::frameCount();
    LoadingCanvasController::LoadScene("MainMenu");
    LoadingCanvasController* curtain = Find();
    ASSERT_NE(curtain, nullptr) << "made from its template";
    EXPECT_TRUE(curtain->canvas->enabled());
    EXPECT_FLOAT_EQ(Alpha(curtain), 0.0f);

    // Thirty frames are half a second at 60 frames a second, hence alpha near 0.5. The full fade
    // takes about 60 frames, which is the distance checked below between the request and the
    // announcement.
    engine.Step(30);
    EXPECT_NEAR(Alpha(curtain), 0.5f, 0.05f) << "darkens over one second at speed 1";
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(unused.expired());

    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
    EXPECT_TRUE(unused.expired()) << "assets nothing holds are unloaded after the load";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].scene, "MainMenu");
    EXPECT_NE(announced[0].activeThen, "MainMenu") << "announced before the load";
    EXPECT_NEAR(static_cast<double>(announced[0].frame - start), 60.0, 2.0);
    EXPECT_EQ(Find(), curtain) << "the curtain survives the scene change";

    engine.Step();
    EXPECT_TRUE(curtain->canvas->enabled());
    EXPECT_LT(Alpha(curtain), 1.0f) << "lightens once the new scene is active";
    ASSERT_TRUE(engine.StepUntil([&] { return !curtain->canvas->enabled(); }, 1.5));
    EXPECT_FLOAT_EQ(Alpha(curtain), 0.0f);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(CurtainWithContent, OneCurtainPerRun) {
    LoadingCanvasController::LoadScene("MainMenu");
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
    // Lets the first curtain finish lightening, so the second request starts from a hidden curtain
    // and has to reuse it.
    engine.StepSeconds(1.5);
    LoadingCanvasController::LoadScene("GameRoom");
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "GameRoom"; }));
    EXPECT_EQ(Object::FindObjectsOfType<LoadingCanvasController>().size(), 1u);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(CurtainWithContent, StoppedTimeHoldsTheFade) {
    LoadingCanvasController::LoadScene("MainMenu");
    // The fade runs on scaled time: 120 frames would be two seconds, enough to darken and load,
    // but at scale 0 the alpha stays at 0 and the announcement never comes. The scale is global,
    // so it is restored before the checks.
    Time::SetTimeScale(0);
    engine.Step(120);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(Alpha(Find()), 0.0f);
    EXPECT_TRUE(announced.empty());
    EXPECT_NE(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(CurtainWithContent, DirectLoadsFadeOutWithoutAnnouncing) {
    LoadingCanvasController::LoadScene("MainMenu");
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
    engine.StepSeconds(1.5);
    LoadingCanvasController* curtain = Find();
    // The curtain is shown by hand because a direct load does not go through its fade-in. The
    // scene change alone must then start the fade-out, and the one announcement counted at the end
    // is from the first load.
    curtain->canvas->SetEnabled(true);
    curtain->darkBackground->SetColor(curtain->initBackgroundColor);

    SceneManager::LoadScene("GameRoom");
    ASSERT_TRUE(engine.StepUntil([&] { return !curtain->canvas->enabled(); }, 1.5));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GameRoom");
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(Curtain, SplashPlaysOnceWhenMadeAndHeedsTheSavedSoundOption) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        // A new set of singletons and a new engine per pass, so the curtain is made again and its
        // splash can play again.
        SingletonRegistry::ResetAllForTests();
        GameTestEngine engine;
        UserPreferences* preferences = UserPreferences::instance();
        preferences->initialized = true;
        preferences->playerData.sound = sound;
        // Made in the same frame as the curtain, so only the curtain can have applied the option.
        auto controller = Resources::Load<Prefab>("Prefabs/Audio/AudioController");
        ASSERT_TRUE(controller);
        ASSERT_NE(Instantiate(*controller), nullptr);
        ASSERT_TRUE(AudioController::instance);
        auto& backend = static_cast<SilentAudioBackend&>(AudioModule::Require().backend());

        LoadingCanvasController::LoadScene("MainMenu");
        // No frame has been stepped since the request, so the splash has to start while the
        // curtain is being made.
        ASSERT_EQ(backend.played().size(), 1u);
        // This refers into the backend's own list, so it is read before the engine steps on and
        // more sounds can be added.
        const PlayedSound& splash = backend.played()[0];
        EXPECT_EQ(splash.clip, "splash");
        EXPECT_EQ(splash.info.source, "SplashSound");
        EXPECT_EQ(splash.info.group, "Effects");
        if (sound) {
            EXPECT_GT(splash.params.gain, 0.5f);
        } else {
            // With sound off the clip is still started and recorded, at gain 0, instead of being
            // left out.
            EXPECT_EQ(splash.params.gain, 0.0f);
        }

        ASSERT_TRUE(
            engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
        engine.StepSeconds(1.5);
        LoadingCanvasController::LoadScene("GameRoom");
        ASSERT_TRUE(
            engine.StepUntil([] { return SceneManager::GetActiveScene().name == "GameRoom"; }));
        // Counts by clip name, since other sounds may have been played by the time the second
        // scene is active.
        EXPECT_EQ(std::count_if(backend.played().begin(), backend.played().end(),
                                [](const PlayedSound& s) { return s.clip == "splash"; }),
                  1)
            << "once per run";
        EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0) << engine.logs().Dump();
    }
}

// A content folder with the scenes but no curtain template.
class CurtainWithoutTemplate : public Curtain {
protected:
    static std::string MakeAssets(const TempDir& dir) {
        std::filesystem::create_directories(dir.path() / "Scenes");
        // The stream is a temporary, so each file is written out and closed at the end of its
        // statement, before the engine looks for it.
        for (const char* scene : {"Boot", "GameRoom"})
            std::ofstream(dir.path() / "Scenes" / (std::string(scene) + ".json"))
                << "{\"objects\": []}";
        return dir.path().string();
    }
    // Must stay above the engine: members are built in order of declaration, and the engine's
    // options need this folder. Destruction runs in reverse, so the folder also outlasts the
    // engine.
    TempDir assets;
    GameTestEngine engine{TestEngine::Options{.assetsDir = MakeAssets(assets)}};
};

TEST_F(CurtainWithoutTemplate, LoadsTheSceneDirectly) {
    LoadingCanvasController::LoadScene("GameRoom");
    EXPECT_EQ(Find(), nullptr);
    // One frame is enough here, as there is no fade to wait for.
    engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GameRoom");
    EXPECT_TRUE(announced.empty());
}

}  // namespace
