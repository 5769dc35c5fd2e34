/*
 * Covers what Globals sets up when created, the switches it offers and the level label it draws.
 * Creation configures frame rate, touch, sleep, random seed, store links and the house ads id, so
 * each test prepares the platform first and then asks for the instance. The switches are static
 * and outlast a test, which is why the fixture resets them. UI visibility and the label depend on
 * later frames, and those tests step the engine or draw the overlay.
 */
#include "foundation/globals/Globals.h"

#include <gtest/gtest.h>

#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImGuiOverlay.h"
#include "engine/ui/Canvas.h"
#include "services/houseads/HouseAdsManager.h"
#include "tests/support/GameTestEngine.h"

namespace {

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAllForTests();
        Application::SetPlatform(RuntimePlatform::Android);
        Application::SetSystemLanguage(SystemLanguage::English);
        // This and the next two values differ from what Globals applies, so the creation test sees
        // a real change rather than leftovers from an earlier test.
        Application::SetTargetFrameRate(-1);
        Input::SetMultiTouchEnabled(true);
        Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
        Globals::UseBullets = Globals::AdsAllowed = Globals::BannersAllowed = Globals::UIAllowed =
            true;
        Globals::showLevel = false;
    }
    void TearDown() override {
        Application::SetPlatform(RuntimePlatform::Android);
        Application::SetSystemLanguage(SystemLanguage::English);
        // Left off, the switch would go on hiding level UI for whatever runs next in the same
        // process.
        Globals::UIAllowed = true;
    }

    GameTestEngine engine;
};

TEST_F(GlobalsTest, HouseAdsGetTheIdBeforeTheLanguageSetsIt) {
    Globals* globals = Globals::instance();
    ASSERT_NE(globals, nullptr);
    // The ads are started with the id as it stands at that moment, 45; the language step then
    // overwrites the field with 83. Swapping the two steps would hand 83 to the ads.
    EXPECT_EQ(HouseAdsManager::instance()->AppId(), 45);
    EXPECT_EQ(globals->applicationId, 83);
    EXPECT_TRUE(engine.logs().Contains("[HouseAds] Initialize appId=45"));
}

TEST_F(GlobalsTest, PolishDeviceStillGets83) {
    Application::SetSystemLanguage(SystemLanguage::Polish);
    EXPECT_EQ(Globals::instance()->applicationId, 83);
}

TEST_F(GlobalsTest, IdSetInTheContentGoesToHouseAds) {
    {
        // While the scope is open, start-up of the new component is held back, so the 7 is already
        // in place when that code runs at the closing brace.
        ConstructionScope scope;
        GameObject::Create("Globals")->AddComponent<Globals>()->applicationId = 7;
    }
    EXPECT_EQ(HouseAdsManager::instance()->AppId(), 7);
    // Even an id set beforehand is overwritten by the language step; only the ads keep the 7.
    EXPECT_EQ(Globals::instance()->applicationId, 83);
}

TEST_F(GlobalsTest, CreationSetsDisplayAndInputForTheRun) {
    Globals::instance();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(GlobalsTest, RandomIsSeededFromTheTickCount) {
    // The clock counts seconds, and the seed is whole milliseconds with the fraction cut off:
    // 1234.5678 gives 1234567. Reseeding with that number below must repeat the same draw.
    engine.clock().Set(1234.5678);
    Globals::instance();
    int drawn = Random::Range(0, 1 << 30);
    Random::InitState(1234567u);
    EXPECT_EQ(drawn, Random::Range(0, 1 << 30));
}

TEST_F(GlobalsTest, StoreLinksFollowThePlatformKind) {
    struct Case {
        RuntimePlatform platform;
        const char* rateApp;  // the field it is copied from, or "" for none
        const char* ourGames;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, "android", "android"},
        {RuntimePlatform::IPhonePlayer, "ios", "ios"},
        {RuntimePlatform::WindowsPlayer, "", ""},
        {RuntimePlatform::LinuxEditor, "", ""},
    };
    for (const Case& c : cases) {
        // The previous round destroyed its Globals, which ends the singleton type, so it has to be
        // reset before another one is made.
        SingletonRegistry::ResetAllForTests();
        Application::SetPlatform(c.platform);
        Globals* g;
        {
            // The links must be assigned before start-up picks one by platform, so the object is
            // built inside a scope.
            ConstructionScope scope;
            g = GameObject::Create("Globals")->AddComponent<Globals>();
            g->rateAppLink_Android = "https://example.com/rate-android";
            g->rateAppLink_iOS = "https://example.com/rate-ios";
            g->ourGamesLink_Android = "https://example.com/games-android";
            g->ourGamesLink_IOS = "https://example.com/games-ios";
        }
        std::string kind = Application::PlatformName(c.platform);
        // An empty name in the table stands for a platform without a store, where the link must
        // stay empty.
        EXPECT_EQ(g->rateAppLink,
                  *c.rateApp ? std::string("https://example.com/rate-") + c.rateApp : "")
            << kind;
        EXPECT_EQ(g->ourGamesLink,
                  *c.ourGames ? std::string("https://example.com/games-") + c.ourGames : "")
            << kind;
        Object::Destroy(g->gameObject());
        // Completes the destruction, so that the next round starts with no old Globals in the
        // scene.
        engine.Step();
    }
}

TEST_F(GlobalsTest, DefaultLinksOnAndroid) {
    Globals* g = Globals::instance();
    EXPECT_EQ(g->rateAppLink, g->rateAppLink_Android);
    EXPECT_EQ(g->ourGamesLink, g->ourGamesLink_Android);
    EXPECT_EQ(g->ourGamesLink_IOS, g->ourGamesLink_Android);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(g->rateAppLink.rfind("https://", 0), 0u);
}

TEST_F(GlobalsTest, OnlySwitchingAdsOffDismissesTheBanner) {
    Globals* g = Globals::instance();
    // Allowing ads must not touch the banner; the dismissal is logged only by the call with false.
    g->AllowAds(true);
    EXPECT_TRUE(Globals::AdsAllowed);
    EXPECT_FALSE(engine.logs().Contains("DissmisBannerAd"));
    g->AllowAds(false);
    EXPECT_FALSE(Globals::AdsAllowed);
    EXPECT_EQ(engine.logs().Count("[ADS] DissmisBannerAd"), 1);
    g->OnRodoConsentWithhold();
    EXPECT_TRUE(engine.logs().Contains("[ADS] Reconfigure(false)"));
}

TEST_F(GlobalsTest, SettersOfTheConsole) {
    Globals* g = Globals::instance();
    g->SetBulletsUse(false);
    EXPECT_FALSE(Globals::UseBullets);
    g->SetUnlockAll(true);
    EXPECT_TRUE(g->UnlockAll);
    // Despite its name, this flips the flag that shows the label, so a second call hides it again.
    g->PrintLevel();
    EXPECT_TRUE(Globals::showLevel);
    g->PrintLevel();
    EXPECT_FALSE(Globals::showLevel);
}

TEST_F(GlobalsTest, LevelUIStaysHiddenWhileTheSwitchIsOff) {
    Globals* g = Globals::instance();
    SceneManager::LoadScene("GameRoom");
    engine.Step();
    // The canvas is found by this object name while the GameRoom scene is loaded; renaming either
    // one breaks the link.
    GameObject* ui = GameObject::Create("UI_GameRoomUI");
    Canvas* canvas = ui->AddComponent<Canvas>();

    g->SetUIVisibility(false);
    EXPECT_TRUE(canvas->enabled()) << "hidden at the end of the frame, not at once";
    engine.Step();
    EXPECT_FALSE(canvas->enabled());

    // While the switch is off, hiding is applied again each frame, so a canvas enabled by other
    // code is off again after the next step.
    canvas->SetEnabled(true);  // the level flow shows its UI again
    engine.Step();
    EXPECT_FALSE(canvas->enabled());

    g->SetUIVisibility(true);
    EXPECT_TRUE(canvas->enabled()) << "shown at once";
    canvas->SetEnabled(false);
    engine.Step();
    EXPECT_FALSE(canvas->enabled()) << "shown once, not kept shown";
}

TEST_F(GlobalsTest, LevelUIOutsideTheLevelSceneIsLeftAlone) {
    Globals* g = Globals::instance();
    SceneManager::LoadScene("MainMenu");
    engine.Step();
    // Has the same object name as the level UI, but in another scene, so the scene check alone
    // protects it.
    Canvas* canvas = GameObject::Create("UI_GameRoomUI")->AddComponent<Canvas>();
    g->SetUIVisibility(false);
    engine.Step();
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(GlobalsTest, LevelLabelText) {
    Globals* g = Globals::instance();
    EXPECT_EQ(g->LevelLabel(), "");
    // The first three numbers appear as world, level and absolute level. The fourth is not part of
    // the label.
    g->gameData = SinglePlayerGameData(GameMode::MiddleAge, LevelData{4, 2, 11, 3});
    EXPECT_EQ(g->LevelLabel(), "Mode: MiddleAge \n World: 4 \n Level: 2 \n AbsoluteLevel: 11");
}

TEST_F(GlobalsTest, LevelLabelIsDrawnInTheOverlayInsetFromTheScreen) {
    Screen::SetResolution(540, 960);
    Globals* g = Globals::instance();
    g->gameData = SinglePlayerGameData(GameMode::Prehistory, LevelData{1, 2, 2, 0});
    engine.Step();
    ImGuiOverlay overlay;
    DrawList list;
    // Draws a frame and then looks the window up in the overlay's own context. ImGui keeps a
    // window it has seen once, so finding it is not enough; Active tells whether it was submitted
    // in this frame.
    auto labelShown = [&] {
        overlay.Draw(list);
        ImGui::SetCurrentContext(overlay.context());
        ImGuiWindow* w = ImGui::FindWindowByName("##LevelLabel");
        return w && w->Active ? w : nullptr;
    };
    EXPECT_EQ(labelShown(), nullptr) << "hidden until switched on";
    g->PrintLevel();
    ImGuiWindow* w = labelShown();
    ASSERT_NE(w, nullptr);
    // An inset of 20 on each side leaves 540 - 40 = 500 by 960 - 40 = 920.
    EXPECT_FLOAT_EQ(w->Pos.x, 20.0f);
    EXPECT_FLOAT_EQ(w->Pos.y, 20.0f);
    EXPECT_FLOAT_EQ(w->Size.x, 500.0f);
    EXPECT_FLOAT_EQ(w->Size.y, 920.0f);
    // The switch is still on here; game data without a level is enough to suppress the label.
    g->gameData = SinglePlayerGameData(GameMode::Prehistory, std::nullopt);
    EXPECT_EQ(labelShown(), nullptr) << "no level, no label";
}

}  // namespace
