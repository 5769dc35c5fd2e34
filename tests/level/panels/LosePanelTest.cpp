// The lose panels on their real templates in the level scene: creation, the world number, the
// callback, restart, the skip paid with a rewarded ad, and the entrance.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/hero/CharacterRenderer.h"
#include "level/panels/FailedPanelAnimations.h"
#include "level/panels/UI_LosePanel.h"
#include "level/panels/UI_LosePanelAnimation.h"
#include "tests/level/panels/PanelTestSupport.h"

namespace {

using LoseType = EndPanelsFactory::LoseType;

// Opens lose panels through the scene's factory and follows their effects on sound, save file, ads
// and game events. Creation and Initialize are separate steps: the factory mutes the level and
// counts the game, while Initialize receives the world number and the callback. The fixture counts
// skips, restarts and callbacks from its constructor on, so the tests compare totals and not
// single events. Tests that tap a panel button first step 1.5 s, because the buttons stay inactive
// until the entrance ends.
class LosePanelTest : public LevelSceneTest {
protected:
    LosePanelTest() {
        LoadLevelScene();
        Count(GameActions::OnSkipLevel, skips);
        Count(GameActions::OnRestartLevel, restarts);
    }
    UI_LosePanel* Open(LoseType type = LoseType::NoAmmo, int world = 2) {
        // The factory returns null when the template for the type is missing, so Initialize is
        // called only on a real panel.
        UI_LosePanel* panel = factory->CreateLosePanel(type);
        if (panel) panel->Initialize(world, type, Delegate<>([this] { ++callbacks; }));
        return panel;
    }
    Button* PanelButton(UI_LosePanel* panel, const char* name) {
        return Find<Button>(panel->gameObject(), name);
    }

    Counter skips, restarts;
    int callbacks = 0;
};

TEST_F(LosePanelTest, CreationMutesTheLevelCountsTheGameAndDropsTheBanner) {
    EXPECT_FLOAT_EQ(MixerDb("GREffectsVolume"), 0);
    int before = Save().completedGamesNumber;
    // Cleared so that the banner message found below must come from creating the panel.
    engine.logs().Clear();
    // Calls the factory directly instead of Open, which ties the effects below to creation alone,
    // without Initialize.
    UI_LosePanel* panel = factory->CreateLosePanel(LoseType::NoAmmo);
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(MixerDb("GREffectsVolume"), -80) << "in-level sounds muted";
    EXPECT_FLOAT_EQ(MixerDb("EffectsVolume"), 0) << "the panel's own sounds still play";
    EXPECT_EQ(Save().completedGamesNumber, before + 1);
    // The default of -1 keeps a missing field from matching the expected count.
    EXPECT_EQ(SavedRecord().value("completedGamesNumber", -1), before + 1) << "saved at once";
    EXPECT_TRUE(engine.logs().Contains("[ADS] DissmisBannerAd"));
}

TEST_F(LosePanelTest, ShowsTheWorldNumberPlaysItsSoundAndCallsBackAfterHalfASecond) {
    struct Case {
        LoseType type;
        int world;
        const char* title;
    };
    for (Case c :
         {Case{LoseType::NoAmmo, 2, "OUT OF AMMO"}, Case{LoseType::Die, 3, "STAGE FAILED"}}) {
        SCOPED_TRACE(c.title);
        callbacks = 0;
        // Drains the sounds played so far; the later call then returns just what this panel
        // started.
        TakePlayed();
        UI_LosePanel* panel = Open(c.type, c.world);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->type, c.type);
        EXPECT_EQ(panel->levelText->text(), std::to_string(c.world));
        EXPECT_EQ(Find<Text>(panel->gameObject(), "LoseLabel")->text(), c.title);
        EXPECT_EQ(TakePlayed(), std::vector<std::string>{"lose"});
        // 0.45 s is just short of the callback and the next 0.1 s carries the total to 0.55 s,
        // past it. The two extra seconds show that it doesn't repeat.
        engine.StepSeconds(0.45);
        EXPECT_EQ(callbacks, 0);
        engine.StepSeconds(0.1);
        EXPECT_EQ(callbacks, 1);
        engine.StepSeconds(2);
        EXPECT_EQ(callbacks, 1);
        Object::Destroy(panel->gameObject());
        engine.Step();
    }
}

TEST_F(LosePanelTest, SkipWithoutALoadedAdOnlyClicks) {
    UI_LosePanel* panel = Open();
    engine.StepSeconds(1.5);
    TakePlayed();
    EXPECT_FALSE(panel->IsAdReady());
    Tap(PanelButton(panel, "SkipButton"));
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"click"});
    EXPECT_FALSE(panel->requestedAdWatch);
    EXPECT_EQ(AdsController::instance()->lastRewardedAdContext, "") << "no ad asked for";
    // A reward arrives although the panel asked for none. With requestedAdWatch false it must not
    // skip the stage.
    AdsController::instance()->RewardedAdWatched();
    EXPECT_EQ(skips.count, 0);
}

TEST_F(LosePanelTest, OnlyARewardThePanelAskedForSkipsTheStageOnce) {
    UI_LosePanel* panel = Open();
    engine.StepSeconds(1.5);
    AdsController* ads = AdsController::instance();
    // Stands in for a loaded ad, so the skip button goes on to request one instead of only
    // clicking.
    ads->rewardedAdLoadedForTests = true;
    ads->RewardedAdWatched();
    EXPECT_EQ(skips.count, 0) << "a reward for someone else's ad";

    Tap(PanelButton(panel, "SkipButton"));
    EXPECT_TRUE(panel->requestedAdWatch);
    EXPECT_EQ(ads->lastRewardedAdContext, "skip_level");
    EXPECT_EQ(skips.count, 0) << "nothing before the reward";
    ads->RewardedAdWatched();
    EXPECT_EQ(skips.count, 1);
    EXPECT_FALSE(panel->requestedAdWatch);
    // The first reward cleared the request, so a second one finds nothing to pay for and the count
    // stays at 1.
    ads->RewardedAdWatched();
    EXPECT_EQ(skips.count, 1);

    // The request is a flag and not a counter: two taps leave it true, and the single reward that
    // follows raises the total from 1 to 2.
    Tap(PanelButton(panel, "SkipButton"));
    Tap(PanelButton(panel, "SkipButton"));
    ads->RewardedAdWatched();
    EXPECT_EQ(skips.count, 2) << "asked twice, rewarded once: one skip";

    // Leaves a request open while the panel is destroyed. The reward must then find no listener,
    // which the zero count at the end confirms.
    Tap(PanelButton(panel, "SkipButton"));
    Object::Destroy(panel->gameObject());
    engine.Step();
    ads->RewardedAdWatched();
    EXPECT_EQ(skips.count, 2) << "a panel that is gone skips nothing";
    EXPECT_EQ(AdsController::OnRewardedAdWatched.Count(), 0);
}

TEST_F(LosePanelTest, RestartRaisesRestartAndDropsThePendingCallback) {
    UI_LosePanel* panel = Open();
    TakePlayed();
    // Called directly because the button can't be tapped in time: it is still inactive at 0.5 s,
    // when the callback would already have fired.
    panel->RestartButtonPressed();
    EXPECT_EQ(restarts.count, 1);
    // The level controller answers at once: the curtain comes down over a reload.
    std::vector<std::string> played = TakePlayed();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "click");
    // Past the callback's half second, while the curtain still hides the reload.
    engine.StepSeconds(0.6);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(skips.count, 0);
}

TEST_F(LosePanelTest, EntranceGrowsInAndTheHeroFalls) {
    UI_LosePanel* panel = Open();
    GameObject* root = panel->gameObject();
    auto* anim = root->GetComponentInChildren<UI_LosePanelAnimation>();
    auto scale = [](RectTransform* r) { return r->transform()->localScale(); };
    // No frame has passed since Open, so these are the values the panel is opened with. The label
    // starts at full width and grows only in height; the others grow from nothing.
    EXPECT_FLOAT_EQ(anim->ShadowPanel->alpha(), 0);
    EXPECT_EQ(scale(anim->LoseLabel), (Vector3{1, 0, 0}));
    EXPECT_EQ(scale(anim->LevelLabel), (Vector3{0, 0, 0}));
    EXPECT_EQ(scale(anim->PlayerRenderer), (Vector3{0, 0, 0}));
    EXPECT_EQ(scale(anim->SkipButton), (Vector3{0, 0, 0}));
    EXPECT_EQ(scale(anim->RestartButton), (Vector3{0, 0, 0}));

    engine.Step();
    Animator* buttons = panel->PanelAnimator->buttonAnimator;
    EXPECT_FALSE(buttons->gameObject()->activeSelf()) << "the buttons wait for the entrance";
    EXPECT_EQ(buttons->transform()->localScale(), (Vector3{0, 0, 1}));
    EXPECT_FLOAT_EQ(buttons->transform()->localEulerAngles().z, -22);

    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(anim->ShadowPanel->alpha(), 1);
    EXPECT_FLOAT_EQ(scale(anim->LoseLabel).y, 1);
    EXPECT_GT(scale(anim->PlayerRenderer).x, 0);
    EXPECT_LT(scale(anim->PlayerRenderer).x, 0.8f);
    EXPECT_FALSE(buttons->gameObject()->activeSelf());

    // Brings the total to 0.85 s. The buttons' object was still inactive at 0.5 s and the
    // entrance's end switches it on in between.
    engine.StepSeconds(0.35);
    EXPECT_TRUE(buttons->gameObject()->activeSelf()) << "the entrance's end event";
    EXPECT_FLOAT_EQ(scale(anim->PlayerRenderer).x, 0.8f);
    auto* hero = Object::FindObjectOfType<CharacterRenderer>();
    // One more frame lets the hero's animator enter the state it was sent to.
    engine.Step();
    EXPECT_EQ(hero->CharacterAnimator->GetCurrentAnimatorStateInfo().name, "Fall")
        << "the picture in, the hero falls";
    float skip = scale(anim->SkipButton).x, restart = scale(anim->RestartButton).x;
    EXPECT_GT(skip, restart) << "the skip button leads";

    engine.StepSeconds(1);
    EXPECT_EQ(scale(anim->SkipButton), (Vector3{1, 1, 0}));
    EXPECT_EQ(scale(anim->RestartButton), (Vector3{1, 1, 0}));
    EXPECT_EQ(buttons->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(buttons->transform()->localEulerAngles().z, 0, 1e-4);

    // One input of the button tween and the scale expected of each button at that point.
    struct Step {
        float value, skip, restart;
    };
    // The skip button follows the value, capped at 1; the restart button runs 0.2 behind and stays
    // within 0 and 1. So 0.5 gives 0.5 and 0.3, and 0.1 gives 0.1 and 0. The value has to reach
    // 1.2 before the restart button is full size.
    for (Step s :
         {Step{0.1f, 0.1f, 0}, Step{0.5f, 0.5f, 0.3f}, Step{1, 1, 0.8f}, Step{1.2f, 1, 1}}) {
        anim->ScalingButtonsTween(s.value);
        EXPECT_NEAR(scale(anim->SkipButton).x, s.skip, 1e-5) << s.value;
        EXPECT_NEAR(scale(anim->RestartButton).y, s.restart, 1e-5) << s.value;
    }
}

TEST_F(LosePanelTest, FactoryWithoutTheTemplateMakesNoPanel) {
    expectErrors = true;
    // Only the Die template is removed, so the lookup for NoAmmo must still succeed.
    factory->losePanelDie = nullptr;
    EXPECT_EQ(factory->GetLosePanel(LoseType::NoAmmo), factory->losePanelNoAmmo);
    EXPECT_EQ(factory->CreateLosePanel(LoseType::Die), nullptr);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "no lose panel template for Die"));
    EXPECT_FLOAT_EQ(MixerDb("GREffectsVolume"), -80) << "muted all the same";
    EXPECT_EQ(Object::FindObjectOfType<UI_LosePanel>(), nullptr);

    // Counted before the call to show that the new-levels request only logs an error and creates
    // no object.
    size_t objects = Object::FindObjectsOfType<GameObject>().size();
    factory->CreateNewLevelsSoonPanel();
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "No implemented: Level Soon"));
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), objects);
}

TEST_F(LosePanelTest, HudMenuButtonStaysUsableAboveThePanel) {
    Counter menus;
    Count(GameActions::OnBackToMenu, menus);
    Open();
    engine.StepSeconds(1.5);
    // The tap has to get through whatever lies on top, so the open panel keeps it from the restart
    // button, while the menu button still receives its own.
    Tap(hud->RestartButton());
    EXPECT_EQ(restarts.count, 0) << "the panel covers the HUD's restart button";
    Tap(Find<Button>(hud->gameObject(), "MenuButton"));
    EXPECT_EQ(menus.count, 1);
}

}  // namespace
