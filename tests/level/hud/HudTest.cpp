// The level scene's HUD on its real templates: the stage bar, the level label, the buttons, the
// chair boss's hand-over and the counters the content may place.
#include <string>

#include "content/bosses/BossChairThrowingController.h"
#include "content/npc/NPCEntity.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/globals/Globals.h"
#include "foundation/panels/UI_LevelStatusList.h"
#include "level/data/GameplayeHelper.h"
#include "level/hud/GameRoomUIController.h"
#include "level/hud/UI_BulletsList.h"
#include "level/hud/UI_CharacterLifes.h"
#include "level/hud/UI_EnemiesKilledCount.h"
#include "level/hud/UI_LevelNumber.h"
#include "level/hud/UI_Timer.h"
#include "tests/level/LevelUiTestSupport.h"

namespace {

// Spawns the level HUD from its template and checks what its controller sets up and passes on: the
// stage bar, the level label, button clicks and the bullet row handed to the chair boss. The
// hearts, kill counter and timer are assembled by hand instead, with their references assigned
// before they are used. Many checks step the engine first, so that per-frame work and the removal
// of destroyed objects are done before the result is read.
class HudTest : public LevelUiTest {
protected:
    GameRoomUIController* MakeHud() {
        GameObject* go = Spawn("Prefabs/UI/HUD/GameRoomUI");
        // A failed spawn gives null instead of a crash. The engine owns the HUD, so the pointer
        // must not be used once its object is destroyed.
        return go ? go->GetComponent<GameRoomUIController>() : nullptr;
    }
    // For each pip: '.' nothing, 'c' reached, 'A' reached and current.
    static std::string Pips(UI_LevelStatusList* bar) {
        std::string shown;
        for (const Ref<UI_LevelStatus>& p : bar->LevelStatusList) {
            bool active = p->ActiveImage->activeSelf();
            bool completed = p->CompletedImage->activeSelf();
            // The 'a' stands for a current pip that is not marked reached. No expected string
            // contains it, so that state fails the comparison.
            shown += active && completed ? 'A' : active ? 'a' : completed ? 'c' : '.';
        }
        return shown;
    }
};

TEST_F(HudTest, CreationFindsTheRowAndTheBarInItsTemplate) {
    GameRoomUIController* hud = MakeHud();
    ASSERT_TRUE(hud);
    // No engine step comes before these reads, so spawning alone must have found the row, the bar
    // and the button.
    ASSERT_TRUE(hud->Bullets()) << "ready before the level controller's creation reads it";
    ASSERT_TRUE(hud->LevelStatus());
    ASSERT_TRUE(hud->RestartButton());
    EXPECT_EQ(hud->bulletsAndStatusInstance->transform()->parent(), hud->transform());
    EXPECT_TRUE(hud->Bullets()->transform()->IsChildOf(hud->bulletsAndStatusInstance->transform()));
}

TEST_F(HudTest, BarHasOneSegmentPerStageWithThePlayedOneCurrent) {
    GameRoomUIController* hud = MakeHud();
    struct Case {
        int stages, index;
        const char* pips;
    };
    for (Case c : {Case{3, 0, "A.."}, Case{3, 2, "ccA"}, Case{4, 1, "cA.."}, Case{2, 1, "cA"}}) {
        SCOPED_TRACE(std::to_string(c.stages) + " stages, stage " + std::to_string(c.index));
        // Each case needs a fresh HUD. The step completes the destruction, after which the old
        // pointer is dead until the next line replaces it.
        Object::Destroy(hud->gameObject());
        engine.Step();
        hud = MakeHud();
        // The index counts from 0: with 3 stages, index 2 marks two pips as reached and the last
        // as current, "ccA".
        hud->InitializeStatusBar(c.stages, c.index);
        EXPECT_EQ(Pips(hud->LevelStatus()), c.pips);
        engine.Step();
        EXPECT_EQ(Pips(hud->LevelStatus()), c.pips) << "unchanged once the bar's first frame ran";
    }
}

TEST_F(HudTest, LevelLabelShowsTheProgressNumberWhateverStageIsPlayed) {
    WriteProgressText(GameMode::Prehistory, Entries(7));
    // The order matters: the progress text is written first, then the singletons are restarted, so
    // that the preferences created next start from the new text.
    RestartSingletons();
    UserPreferences::instance();
    engine.Step();
    // Stage 7 and stage 1 must give the same label: 10 / 3 is 3 in integer division, and the stage
    // being played does not enter into it.
    for (int stage : {7, 1}) {
        SCOPED_TRACE("playing stage " + std::to_string(stage));
        GameplayeHelper::InitializeGameData(GameMode::Prehistory, stage);
        GameRoomUIController* hud = MakeHud();
        Text* label =
            Find<UI_LevelNumber>(hud->gameObject(), "LevelLabel")->GetComponentInChildren<Text>();
        engine.Step();
        EXPECT_EQ(label->text(), "LEVEL 3") << "(4 + 7 - 1) / 3 worlds reached";
        Object::Destroy(hud->gameObject());
        engine.Step();
    }
}

TEST_F(HudTest, ButtonsRaiseRestartAndMenuWithTheClick) {
    GameRoomUIController* hud = MakeHud();
    Counter restarts, menus;
    Count(GameActions::OnRestartLevel, restarts);
    Count(GameActions::OnBackToMenu, menus);
    engine.Step();
    // Discards sounds played during setup. Each call also empties the list, which is why the
    // second tap again expects exactly one click.
    TakePlayed();

    Tap(hud->RestartButton());
    EXPECT_EQ(restarts.count, 1);
    EXPECT_EQ(menus.count, 0);
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"click"});

    Tap(Find<Button>(hud->gameObject(), "MenuButton"));
    EXPECT_EQ(restarts.count, 1);
    EXPECT_EQ(menus.count, 1);
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"click"});
}

TEST_F(HudTest, ChairBossTakesTheRowWithOneChairPerStage) {
    GameRoomUIController* hud = MakeHud();
    hud->Bullets()->InitializeBulletSprites(4, 3, {});
    hud->InitializeBullets();
    EXPECT_EQ(hud->Bullets()->BulletsLeft(), 4) << "no boss, no change";

    GameObject* bossObject = GameObject::Create("Boss");
    bossObject->AddComponent<NPCEntity>();
    GameObject::Create(BossChairThrowingController::BodyName)
        ->transform()
        ->SetParent(bossObject->transform());
    // Added after the NPCEntity and the named body child are in place.
    auto* boss = bossObject->AddComponent<BossChairThrowingController>();
    // Three stages must become three chairs. The row held four shots before, three of them extra,
    // so the checks below also show that the old layout is gone.
    boss->stages.resize(3);
    hud->InitializeBullets();
    EXPECT_EQ(boss->bulletList.get(), hud->Bullets());
    EXPECT_EQ(hud->Bullets()->bulletsList.size(), 3u);
    EXPECT_EQ(hud->Bullets()->GoldBulletsLeft(), 0);
    EXPECT_EQ(hud->Bullets()->BulletsLeft(), 3);
}

TEST_F(HudTest, HeartsAreUsedFromTheRightOnce) {
    GameObject* go = GameObject::Create("Lifes");
    go->AddComponent<RectTransform>();
    auto* lifes = go->AddComponent<UI_CharacterLifes>();
    // Has to be set before SetHeartsCount, which makes the hearts from it.
    lifes->lifePrefab = Resources::Load<Prefab>("Prefabs/UI/HUD/UI_Heart");
    lifes->SetHeartsCount(3);
    ASSERT_EQ(lifes->lifes.size(), 3u);
    EXPECT_EQ(lifes->LifesLeft(), 3);
    lifes->UseHeart();
    lifes->UseHeart();
    EXPECT_EQ(lifes->LifesLeft(), 1);
    EXPECT_FALSE(lifes->lifes[0]->IsUsed());
    EXPECT_TRUE(lifes->lifes[1]->IsUsed());
    EXPECT_TRUE(lifes->lifes[2]->IsUsed());
    EXPECT_FALSE(lifes->lifes[2]->heartImage->enabled());
    // The first of these takes the last heart; the second finds none and must leave the count at
    // 0.
    lifes->UseHeart();
    lifes->UseHeart();
    EXPECT_EQ(lifes->LifesLeft(), 0);

    lifes->SetHeartsCount(2);
    // Used hearts are gone from the children after this step, so the child count below covers the
    // new ones alone.
    engine.Step();
    EXPECT_EQ(lifes->LifesLeft(), 2) << "fresh hearts replace the used ones";
    EXPECT_EQ(go->transform()->childCount(), 2);
}

TEST_F(HudTest, KillCountShowsCurrentOverTarget) {
    GameObject* go = GameObject::Create("Kills");
    go->AddComponent<RectTransform>();
    auto* kills = go->AddComponent<UI_EnemiesKilledCount>();
    kills->enemiesKilledText = go->AddComponent<Text>();
    kills->SetTarget(5);
    EXPECT_EQ(kills->enemiesKilledText->text(), "0/5");
    kills->IncrementCurrentCount();
    kills->IncrementCurrentCount();
    EXPECT_EQ(kills->enemiesKilledText->text(), "2/5");
    // Replaces the running count and does not add to it: 2 becomes 4, not 6.
    kills->SetCurrentCount(4);
    EXPECT_EQ(kills->enemiesKilledText->text(), "4/5");
}

class TimerTest : public HudTest {
protected:
    TimerTest() {
        // Built inactive, so its creation finds the ring and the text set below.
        GameObject* go = GameObject::Create("Timer");
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        GameObject* ring = GameObject::Create("Ring", go->transform());
        ring->AddComponent<RectTransform>();
        ringImage = ring->AddComponent<Image>();
        // The label sits under the ring and is not assigned to the timer, which has to find the
        // text itself.
        GameObject* label = GameObject::Create("Label", ring->transform());
        label->AddComponent<RectTransform>();
        text = label->AddComponent<Text>();
        timer = go->AddComponent<UI_Timer>();
        timer->fillCircle = ring;
        timer->circleFull = Color::green();
        timer->circleHalf = Color::yellow();
        timer->circleEmpty = Color::red();
        // Comes last, once the ring and the colours are set, because activation is what lets the
        // timer's creation run.
        go->SetActive(true);
    }
    UI_Timer* timer = nullptr;
    Image* ringImage = nullptr;
    Text* text = nullptr;
};

TEST_F(TimerTest, CountsDownWithTextFillAndColour) {
    timer->SetTimer(10);
    engine.StepSeconds(1);
    EXPECT_FLOAT_EQ(timer->RoundTime(), 10) << "not counting before StartTimer";
    timer->StartTimer();
    struct Case {
        // Measured from StartTimer, not from the case before, so the loop steps by the difference
        // alone: 3.5, 2.8, 0.9 and 0.9 seconds.
        double until;  // seconds of counting
        const char* text;
        Color colour;
    };
    double counted = 0;
    for (Case c : {Case{3.5, "6<size=40>s</size>", Color::green()},
                   Case{6.3, "3<size=40>s</size>", Color::yellow()},
                   Case{7.2, "2<size=40>s</size>", Color::yellow()},
                   Case{8.1, "1<size=40>s</size>", Color::red()}}) {
        SCOPED_TRACE(c.until);
        engine.StepSeconds(c.until - counted);
        counted = c.until;
        // Seconds left are rounded down: 6.5 shows as 6, and 1.9 as 1.
        EXPECT_EQ(text->text(), c.text);
        EXPECT_NEAR(ringImage->fillAmount(), (10 - c.until) / 10, 0.01);
        // The colour follows the share of time left: 0.65 is green, 0.37 and 0.28 are yellow, 0.19
        // is red.
        EXPECT_EQ(ringImage->color(), c.colour);
    }
    timer->StopTimer();
    float held = timer->RoundTime();
    engine.StepSeconds(1);
    EXPECT_FLOAT_EQ(timer->RoundTime(), held);
    // Counting resumes from the held time of about 1.9 s and does not start over at 10. Three more
    // seconds would pass zero, so the time must stop there and counting must end by itself.
    timer->StartTimer();
    engine.StepSeconds(3);
    EXPECT_FLOAT_EQ(timer->RoundTime(), 0);
    EXPECT_FALSE(timer->CountingTime()) << "stops at 0";
    EXPECT_EQ(text->text(), "0<size=40>s</size>");
    EXPECT_FLOAT_EQ(ringImage->fillAmount(), 0);
}

}  // namespace
