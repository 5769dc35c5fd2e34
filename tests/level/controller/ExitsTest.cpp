// Leaving the level scene: restart with its analytics, the skip in the middle of a world, at a
// world's end and at an age's end, the way back to the menu and the console's level choice.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "frontend/menu/MainMenuController.h"
#include "level/data/GameplayeHelper.h"
#include "level/progress/GameProgress.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// Plays a stage, leaves it by an event, a button or a direct call, and checks the immediate
// effects before the next scene arrives. Those checks come first because a reload replaces the
// controller and its start-up adds analytics calls of its own. Waiting for the reload then
// refreshes the controller pointer, which shows where the exit led. Skips are also checked against
// the save and progress files, to see what was written at once and what was left alone.
struct RestartCase {
    const char* name;
    std::function<void(ControllerTest&)> before;
    bool sent;
    int progress;
};

void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

// The helpers are public because the case table's lambdas get a plain ControllerTest and cast it
// down to this class; they could not reach the base's protected members themselves.
class RestartTest : public ControllerTest, public ::testing::WithParamInterface<RestartCase> {
public:
    void KillOne() {
        Kill(Enemies().front());
        // The frame lets the death be counted before the restart asks for the progress.
        engine.Step();
    }
    void LoseForAmmo() {
        // The count is read once, before the first shot, so the loop fires that many shots however
        // the row changes meanwhile.
        for (int i = BulletsLeft(); i > 0; --i) Shoot();
        engine.StepSeconds(controller->onNoBulletsDelay + 0.1);
        ASSERT_TRUE(LosePanel());
    }
    void Win() {
        KillAll();
        engine.StepSeconds(0.3);
    }
};

TEST_P(RestartTest, ARestartReloadsTheStageAndReportsHowFarItGot) {
    const RestartCase& c = GetParam();
    Play(GameMode::Prehistory, 2);
    c.before(*this);
    // Cleared after the case's own steps, so that the start of the stage and whatever a loss or
    // win reported are not mistaken for the restart's reports. The input changes are cleared below
    // for the same reason.
    YandexAnalyticsController::ClearCalls();
    int unfinished = 0;
    GameActions::OnLevelUnfinished.Add(Delegate<>([&] { ++unfinished; }));
    inputChanges.clear();

    GameActions::OnRestartLevel.Rise();
    // No frame has run since the event, so the exit flag, the input switch and the reports must
    // all come from the call itself.
    EXPECT_TRUE(controller->isGameExiting);
    EXPECT_EQ(inputChanges, std::vector<bool>{false});
    EXPECT_EQ(unfinished, 1);
    if (c.sent) {
        ASSERT_EQ(YandexOperations(),
                  (std::vector<std::string>{"LevelFinish restart", "StageFinish restart"}));
        EXPECT_EQ(YandexAnalyticsController::Calls()[0].progress, c.progress);
        EXPECT_EQ(YandexAnalyticsController::Calls()[1].progress, c.progress);
        EXPECT_EQ(YandexAnalyticsController::Calls()[1].stageNumber, 2);
    } else {
        EXPECT_TRUE(YandexOperations().empty());
    }
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(controller->CurrentLevelID(), 2) << "the same stage";
    // Both enemies are back even where the case had killed them, so the stage was really built
    // anew.
    EXPECT_EQ(Enemies().size(), 2u);
}

// Progress is the share of enemies killed: one of two gives 50. A won stage reports 99, not 100.
// The out-of-ammo case sends nothing, so its progress value is not read.
INSTANTIATE_TEST_SUITE_P(
    From, RestartTest,
    ::testing::Values(
        RestartCase{"TheHudBeforeAnyKill", [](ControllerTest&) {}, true, 0},
        RestartCase{"TheHudAfterOneKillOfTwo",
                    [](ControllerTest& t) { static_cast<RestartTest&>(t).KillOne(); }, true, 50},
        RestartCase{"TheHostagePanel", [](ControllerTest&) { GameActions::OnHostageDie.Rise(); },
                    true, 0},
        RestartCase{"TheHeroPanel", [](ControllerTest&) { GameActions::OnPlayerDie.Rise(); }, true,
                    0},
        RestartCase{"TheOutOfAmmoPanel",
                    [](ControllerTest& t) { static_cast<RestartTest&>(t).LoseForAmmo(); }, false,
                    0},
        RestartCase{"AWonStage", [](ControllerTest& t) { static_cast<RestartTest&>(t).Win(); },
                    true, 99}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, TheHudsRestartButtonRestarts) {
    Play(GameMode::Prehistory, 1);
    // Empties the list of played sounds, so that the first one found after the tap is the button's
    // click.
    TakePlayed();
    Tap(controller->GameRoomUI()->RestartButton());
    EXPECT_TRUE(controller->isGameExiting);
    EXPECT_EQ(TakePlayed().front(), "click");
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(controller->CurrentLevelID(), 1);
}

class SkipTest : public ControllerTest {
protected:
    // Fills the record with values that differ from a fresh one, such as 2 stars, 40 coins and 5
    // kills, so that a skip which changed or paid out any of them would show.
    void SetUp() override {
        GameModeProgress* progress = GameProgress::instance()->GetProgress(GameMode::Prehistory);
        for (int id = 1; id <= 9; ++id) {
            progress->GetLevelStatus(id).setUnlocked();
            progress->GetLevelStatus(id).levelScore = 2;
        }
        // The result is unused; the call gives the entry past the last stage, which the skip at
        // the age's end is expected to unlock.
        progress->GetLevelStatus(10);
        Save().moneyStorage.AddMoney(GameMode::Prehistory, 40);
        Save().enemiesKilled = {{GameMode::Prehistory, 5}, {GameMode::MiddleAge, 0}};
    }
    // Has to run before the next stage loads: a new stage would add its own start reports to the
    // exact lists compared here.
    void ExpectSkipped(int level) {
        LevelProgress& entry =
            GameProgress::instance()->GetProgress(GameMode::Prehistory)->GetLevelStatus(level);
        EXPECT_EQ(entry.levelScore, 2) << "the best stays";
        EXPECT_EQ(Save().stagesSkiped, 1);
        EXPECT_EQ(SavedRecord().value("stagesSkiped", -1), 1);
        // A skip also reports a finished level first, so the skip's own call is the second, at
        // index 1.
        EXPECT_EQ(LevelOutcomes(), (std::vector<std::string>{"OnLevelFinished", "OnLevelSkipped"}));
        EXPECT_EQ(
            AnalyticsController::Calls()[1],
            (AnalyticsController::Call{"OnLevelSkipped", GameMode::Prehistory,
                                       AgeLevel(GameMode::Prehistory, level).worldId, level}));
        EXPECT_EQ(YandexOperations(), (std::vector<std::string>{"LevelStart", "StageStart"}))
            << "no finish for a skip";
        EXPECT_EQ(StoredCoins(GameMode::Prehistory), 40) << "nothing paid out";
        EXPECT_EQ(Save().money, 100);
        EXPECT_EQ(Kills(GameMode::Prehistory), 5) << "the kill count stays";
        EXPECT_EQ(WinPanel(), nullptr);
    }
};

TEST_F(SkipTest, MidWorldTheNextStageIsUnlockedAndLoads) {
    GameModeProgress* progress = GameProgress::instance()->GetProgress(GameMode::Prehistory);
    // The set-up unlocked this stage, so it is locked again to make the skip's unlocking visible.
    progress->GetLevelStatus(2).isLocked = true;
    Play(GameMode::Prehistory, 1);
    GameActions::OnSkipLevel.Rise();
    ExpectSkipped(1);
    EXPECT_FALSE(progress->GetLevelStatus(2).isLocked);
    EXPECT_NE(ProgressText(GameMode::Prehistory)
                  .find(R"({"absoluteLevelId":2,"levelScore":2,"isLocked":false})"),
              std::string::npos)
        << "written at once";
    // This counter counts finished worlds, not stages: stage 1 does not close a world, whereas
    // stage 3 does and raises it to 1.
    EXPECT_EQ(Save().levelsCompleted, 0);
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(controller->CurrentLevelID(), 2);
}

TEST_F(SkipTest, AtAWorldsEndTheWorldCountsButPaysNothing) {
    Play(GameMode::Prehistory, 3);
    GameActions::OnSkipLevel.Rise();
    ExpectSkipped(3);
    EXPECT_EQ(Save().levelsCompleted, 1);
    EXPECT_EQ(SavedRecord().value("levelsCompleted", -1), 1);
    ASSERT_TRUE(WaitForReload());
    // Each world has three stages, so stage 4 is the first of world 2.
    EXPECT_EQ(controller->CurrentLevelID(), 4);
    EXPECT_EQ(controller->CurrentWorldId(), 2);
}

TEST_F(SkipTest, AtAnAgesEndNothingFollows) {
    expectErrors = true;
    Play(GameMode::Prehistory, 9);
    controller->OnSkipLevel();
    ExpectSkipped(9);
    EXPECT_EQ(Save().levelsCompleted, 1);
    // The age ends at stage 9, yet entry 10 is unlocked; an unlocked entry past the end is what
    // marks an age as finished.
    EXPECT_FALSE(
        GameProgress::instance()->GetProgress(GameMode::Prehistory)->GetLevelStatus(10).isLocked);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "No implemented: Level Soon"));
    ASSERT_FALSE(inputChanges.empty());
    EXPECT_FALSE(inputChanges.back()) << "input stays off";
    // The reference would turn false if another scene replaced this one, so it proves that the
    // controller lived through the 3 seconds.
    Ref<GameController> same = controller;
    engine.StepSeconds(3);
    EXPECT_TRUE(same) << "no next stage loads";
    EXPECT_EQ(PlayingLevel(), 9);
}

TEST_F(ControllerTest, TheMenuButtonLeavesForTheMenuRememberingTheAge) {
    Play(GameMode::MiddleAge, 2);
    // Set in memory only; finding 321 in the file later shows that leaving wrote the save.
    Save().money = 321;
    TakePlayed();
    inputChanges.clear();
    Tap(Find<Button>(controller->GameRoomUI()->gameObject(), "MenuButton"));
    EXPECT_TRUE(controller->isGameExiting);
    EXPECT_EQ(MainMenuController::modeUnlocked, GameMode::MiddleAge);
    EXPECT_EQ(inputChanges, std::vector<bool>{false});
    std::vector<std::string> played = TakePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "click"), 2)
        << "the HUD's button and the controller's";
    EXPECT_EQ(SavedRecord().value("money", -1), 321) << "saved before leaving";
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
}

TEST_F(ControllerTest, OpenLevelPlaysThatStageOfTheAgeOrGoesToTheMenu) {
    Play(GameMode::Prehistory, 1);
    // World 2, stage 3 is stage 3 + 3 = 6 of the age. The shared game data names it at once,
    // before the reload.
    controller->OpenLevel(2, 3);
    EXPECT_EQ(PlayingLevel(), 6);
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(controller->CurrentLevelID(), 6);

    engine.StepSeconds(1.5);
    // The test age has three worlds, so there is no world 7 and the call leads to the menu
    // instead.
    controller->OpenLevel(7, 1);
    EXPECT_EQ(MainMenuController::modeUnlocked, GameMode::Prehistory);
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
}

TEST_F(ControllerTest, TheSmallOperationsNothingCalls) {
    Play(GameMode::Prehistory, 1);
    EXPECT_FLOAT_EQ(controller->GetWinPanelWaitTime(), 0.1f);
    controller->DisableLevel();
    EXPECT_FALSE(controller->level->activeSelf());
    // Loads a fresh scene, so the level switched off above does not affect what follows.
    Play(GameMode::Prehistory, 8);
    EXPECT_FLOAT_EQ(controller->GetWinPanelWaitTime(), 2.0f);

    // Comes before the coroutine starts, because the reloaded scene takes its stage from this
    // data. The running controller keeps its own, which is why it still answers 8 after 2.9 s.
    GameplayeHelper::InitializeGameData(GameMode::Prehistory, 4);
    controller->StartCoroutine(controller->GoToGameRoomDelayed());
    engine.StepSeconds(2.9);
    EXPECT_EQ(controller->CurrentLevelID(), 8);
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(controller->CurrentLevelID(), 4);
}

}  // namespace
