// Winning a stage: the last announced enemy's death, stars from the shots left, coins for stars
// above the best, the progress and save files, the next stage behind the curtain, and at a
// world's end the payout and the win panel.
#include <string>

#include "content/enemies/EnemyKillTextManager.h"
#include "level/progress/GameProgress.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// One row of the stars table. A stage starts with extraShots + 1 shots, so 2 extra and 1 spent
// leaves 2, which is worth 2 stars. oldBest is the score stored beforehand, and coins is 20 for
// each star above it.
struct StarsCase {
    const char* name;
    int extraShots;
    int shotsSpent;
    int oldBest;
    int stars;
    int bestAfter;
    int coins;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const StarsCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ControllerTest has.
class StarsTest : public ControllerTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsTest, StarsAreTheShotsLeftAndCoinsPayTheStarsAboveTheBest) {
    const StarsCase& c = GetParam();
    // The old best has to be stored before the win, because both the coins and the score kept
    // afterwards are measured against it.
    GameProgress::instance()->GetProgress(GameMode::Prehistory)->GetLevelStatus(1).levelScore =
        c.oldBest;
    Play(GameMode::Prehistory, 1, c.extraShots);
    for (int i = 0; i < c.shotsSpent; ++i) Shoot();
    KillAll();
    // Just over the quarter second the controller waits after the last death, so the score and the
    // coins are booked but the stage is not yet left.
    engine.StepSeconds(0.3);
    EXPECT_EQ(
        GameProgress::instance()->GetProgress(GameMode::Prehistory)->GetLevelStatus(1).levelScore,
        c.bestAfter);
    // Mid-world coins gather in a store kept per age, while the player's own money stays at its
    // starting 100.
    EXPECT_EQ(StoredCoins(GameMode::Prehistory), c.coins) << "waiting for the world's end";
    EXPECT_EQ(Save().money, 100) << "nothing paid mid-world";

    engine.StepSeconds(1.5);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0],
              (Finished{GameMode::Prehistory, 1, c.extraShots + 1 - c.shotsSpent, c.stars}));
    // This bites in TheLastShotGivesOne: no shots are left there, yet dead enemies must count as a
    // win and not as running out.
    EXPECT_EQ(LosePanel(), nullptr);
}

// Stars follow the shots left, capped at three and never under one: 5 left give 3, and 0 left
// still give 1. A better run pays only the difference, so 3 stars over a best of 2 pay 20, and a
// worse run neither pays nor lowers the best. The names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarsTest,
    ::testing::Values(StarsCase{"FiveLeftGiveThree", 4, 0, 0, 3, 3, 60},
                      StarsCase{"TwoLeftGiveTwo", 2, 1, 0, 2, 2, 40},
                      StarsCase{"OneLeftGivesOne", 2, 2, 0, 1, 1, 20},
                      StarsCase{"TheLastShotGivesOne", 0, 1, 0, 1, 1, 20},
                      StarsCase{"ThreeOverABestOfTwoPayOneStar", 2, 0, 2, 3, 3, 20},
                      StarsCase{"TwoAgainstABestOfTwoPayNothing", 2, 1, 2, 2, 2, 0},
                      StarsCase{"OneUnderABestOfThreeKeepsTheBest", 2, 2, 3, 1, 3, 0}),
    [](const ::testing::TestParamInfo<StarsCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, AWonStageWritesItsFilesAndLoadsTheNextStageBehindTheCurtain) {
    Play(GameMode::Prehistory, 1);
    // Listening begins after Play, so the list holds only scenes announced from here on.
    std::vector<std::string> announced;
    LoadingCanvasController::OnSceneChange.Add(
        Delegate<std::string>([&](std::string scene) { announced.push_back(scene); }));
    // One shot spent leaves two, which is where the score of 2 and the 40 coins below come from.
    Shoot();
    KillAll();
    // Input is off as soon as the last enemy is dead, before the delay to the win has run, so no
    // further shot can be aimed in between.
    EXPECT_FALSE(InputOn());
    engine.StepSeconds(0.3);
    EXPECT_TRUE(controller->specialPanelVisible);
    // The win also adds a record for stage 2, open and without stars.
    EXPECT_EQ(ProgressText(GameMode::Prehistory),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
              R"({"absoluteLevelId":2,"levelScore":0,"isLocked":false}]})");
    EXPECT_EQ(Kills(GameMode::Prehistory), 2);
    nlohmann::json saved = SavedRecord();
    EXPECT_EQ(saved["moneyStorage"]["moneyStorages"][0]["money"], 40);
    EXPECT_EQ(saved["enemiesKilled"][0]["enemiesKilled"], 2);
    EXPECT_EQ(LevelOutcomes(), std::vector<std::string>{"OnLevelFinished"});
    EXPECT_EQ(AnalyticsController::Calls()[0],
              (AnalyticsController::Call{"OnLevelFinished", GameMode::Prehistory, 1, 1}));
    EXPECT_TRUE(announced.empty()) << "the win is seen for a moment first";

    engine.StepSeconds(1.5);
    // The next stage is chosen before the scene is reloaded. The controller's own level id is
    // checked only after WaitForReload.
    EXPECT_EQ(PlayingLevel(), 2);
    EXPECT_NE(Object::FindObjectOfType<LoadingCanvasController>(), nullptr) << "the curtain falls";
    EXPECT_EQ(YandexOperations(), (std::vector<std::string>{"LevelStart", "StageStart",
                                                            "LevelFinish win", "StageFinish win"}));
    // Index 3 is the closing StageFinish win from the list above.
    EXPECT_EQ(YandexAnalyticsController::Calls()[3].progress, 100);
    EXPECT_EQ(YandexAnalyticsController::Calls()[3].time, 2) << "whole seconds since the start";
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(announced, std::vector<std::string>{"GameRoom"});
    EXPECT_EQ(controller->CurrentLevelID(), 2);
    EXPECT_EQ(controller->GameRoomUI()->Bullets()->BulletsLeft(), 1)
        << "Prehistory 2 has no extra shot";
    // Stage 1 is not the last of its world, so the game goes straight on without a panel.
    EXPECT_EQ(WinPanel(), nullptr);
}

TEST_F(ControllerTest, AWorldsLastStagePaysTheStoreShowsTheWinPanelAndResetsTheKills) {
    // Coins as if earned on earlier stages of this world, to tell the payout of the store from the
    // reward for this stage.
    Save().moneyStorage.AddMoney(GameMode::Prehistory, 40);
    Save().enemiesKilled = {{GameMode::Prehistory, 5}, {GameMode::MiddleAge, 9}};
    GameModeProgress* progress = GameProgress::instance()->GetProgress(GameMode::Prehistory);
    // Stages 2 and 3 are opened by hand, since no wins led here. That is why the file below lists
    // them with no lock, and stage 2 with a score of 0.
    progress->GetLevelStatus(2).setUnlocked();
    progress->GetLevelStatus(3).setUnlocked();
    // Stage 3 closes world 1. No shot is fired, so three are left and the win is worth three
    // stars.
    Play(GameMode::Prehistory, 3);
    KillAll();
    engine.StepSeconds(0.3);
    EXPECT_EQ(Save().money, 200) << "40 stored and 60 for three stars, on the 100 held";
    EXPECT_EQ(StoredCoins(GameMode::Prehistory), 0);
    EXPECT_EQ(Save().levelsCompleted, 1);
    EXPECT_EQ(Kills(GameMode::Prehistory), 0);
    EXPECT_EQ(Kills(GameMode::MiddleAge), 9) << "only the age played";
    nlohmann::json saved = SavedRecord();
    EXPECT_EQ(saved["money"], 200);
    EXPECT_EQ(saved["levelsCompleted"], 1);
    // The age's record stays in the list with a zero. Were it removed, the 9 kills of the other
    // age would move up to index 0.
    EXPECT_EQ(saved["enemiesKilled"][0]["enemiesKilled"], 0);
    EXPECT_EQ(WinPanel(), nullptr) << "the panel waits a moment";

    engine.StepSeconds(1.5);
    UI_WinPanel* panel = WinPanel();
    ASSERT_TRUE(panel);
    // The panel names the world just finished, although the file already opens stage 4, the first
    // of the next world.
    EXPECT_EQ(panel->worldId, 1);
    EXPECT_EQ(ProgressText(GameMode::Prehistory),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false},)"
              R"({"absoluteLevelId":2,"levelScore":0,"isLocked":false},)"
              R"({"absoluteLevelId":3,"levelScore":3,"isLocked":false},)"
              R"({"absoluteLevelId":4,"levelScore":0,"isLocked":false}]})");
    EXPECT_EQ(finished, (std::vector<Finished>{{GameMode::Prehistory, 3, 3, 3}}));
    engine.StepSeconds(2);
    // Mid-world, 1.8 seconds were enough to move to the next stage. Here 3.8 have passed and the
    // stage has not changed.
    EXPECT_EQ(PlayingLevel(), 3) << "the panel leads on, not the controller";
}

// Both deaths come before the delayed win runs, so a win started once per death would show up as a
// second finish or a second analytics call. The kills and the kill texts must still count both.
TEST_F(ControllerTest, TwoDeathsInOneFrameWinOnce) {
    Play(GameMode::Prehistory, 1);
    KillAll();
    engine.StepSeconds(2);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(LevelOutcomes(), std::vector<std::string>{"OnLevelFinished"});
    EXPECT_EQ(Kills(GameMode::Prehistory), 2);
    EXPECT_EQ(EnemyKillTextManager::instance()->displayCounter, 2) << "a kill text for each";
}

TEST_F(ControllerTest, TheStageIsWonOnlyWhenTheLastAnnouncedEnemyDies) {
    Play(GameMode::Prehistory, 1);
    ASSERT_EQ(controller->totalEnemies, 2);
    std::vector<EnemyController*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // A dead enemy sheds its controller; its body stays.
    Ref<GameObject> first = enemies[0]->gameObject();
    Kill(enemies[0]);
    // Four times the delay before a win, so a win wrongly started by the first death would have
    // shown by now.
    engine.StepSeconds(1);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(controller->specialPanelVisible);
    EXPECT_EQ(controller->currentLevelKills, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<Ragdoll2D>()->RagdollEnabled());

    // Only the controller of the first enemy is gone, so this second pointer from the same list
    // can still be used.
    Kill(enemies[1]);
    // The two steps, 0.2 and then 0.1, stand on either side of the 0.25 second delay, while input
    // is already off at the first.
    engine.StepSeconds(0.2);
    EXPECT_FALSE(controller->specialPanelVisible) << "a quarter of a second first";
    EXPECT_FALSE(InputOn());
    engine.StepSeconds(0.1);
    EXPECT_TRUE(controller->specialPanelVisible);
}

}  // namespace
