// The cases where the level flow as first designed loses the player's coins, can no longer be
// won, lets a loss overtake a win, divides by zero or stops on bad data; each through the real
// curtain and the real level scene.
#include <functional>
#include <string>

#include "content/enemies/HealthPack.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "level/progress/GameProgress.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// Leaving while the win waits to be seen keeps everything the win earned, and the next stage
// does not follow the player's own choice.
struct QuickExitCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    const char* name;
    int level;
    // Seconds between the kill and the exit. The win begins a quarter of a second after the kill,
    // so 0.5 falls early in the win, and 1.3 falls near its end.
    double exitAfterTheKill;
    std::function<void()> leave;
    const char* sceneAfter;
    int playingAfter;
    // The coins stored for the age and the player's money add up to 160 in each row. Within a
    // world that is 60 stored and 100 in hand; at a world's end the store is emptied into the
    // money, 100 + 60 = 160.
    int coinsStored, money, worldsCompleted;
};

void PrintTo(const QuickExitCase& c, std::ostream* os) {
    *os << c.name;
}

class QuickExitTest : public ControllerTest, public ::testing::WithParamInterface<QuickExitCase> {};

TEST_P(QuickExitTest, LeavingDuringTheWinKeepsItsCoinsAndGoesWhereThePlayerChose) {
    const QuickExitCase& c = GetParam();
    // The reload key does nothing outside a development build, so the row that leaves by that key
    // needs this.
    Application::SetDevelopmentBuild(true);
    GameModeProgress* progress = GameProgress::instance()->GetProgress(GameMode::Prehistory);
    for (int id = 1; id <= c.level; ++id) progress->GetLevelStatus(id).setUnlocked();
    Play(GameMode::Prehistory, c.level);
    // A second reference to this stage's controller. It turns false when that object is destroyed,
    // which is how the test knows the old scene has gone, even when another controller already
    // runs in the next one.
    Ref<GameController> stage = controller;
    KillAll();
    engine.StepSeconds(c.exitAfterTheKill);
    ASSERT_TRUE(stage->specialPanelVisible) << "the win has begun";
    c.leave();
    ASSERT_TRUE(engine.StepUntil([&] { return !stage; }, 3)) << "the scene is left";
    // Runs on past the moment when the won stage would have loaded its successor. A load left
    // pending by the win would show up here as a wrong scene or a wrong level.
    engine.StepSeconds(1.5);

    EXPECT_EQ(SceneManager::GetActiveScene().name, c.sceneAfter);
    EXPECT_EQ(PlayingLevel(), c.playingAfter);
    EXPECT_EQ(WinPanel(), nullptr);
    EXPECT_EQ(StoredCoins(GameMode::Prehistory), c.coinsStored);
    EXPECT_EQ(Save().money, c.money);
    EXPECT_EQ(Save().levelsCompleted, c.worldsCompleted);
    // The checks above read the live save; these read the record as written, so a win kept in
    // memory but not yet saved fails here. Index 0 is Prehistory in both lists.
    nlohmann::json saved = SavedRecord();
    EXPECT_EQ(saved["moneyStorage"]["moneyStorages"][0]["money"], c.coinsStored);
    EXPECT_EQ(saved["money"], c.money);
    EXPECT_EQ(saved["levelsCompleted"], c.worldsCompleted);
    // Both enemies of the stage stay counted while the world goes on. When the exit comes at a
    // world's end, the count in the record is back at 0.
    EXPECT_EQ(saved["enemiesKilled"][0]["enemiesKilled"], c.worldsCompleted ? 0 : 2);
    EXPECT_EQ(progress->GetLevelStatus(c.level).levelScore, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, QuickExitTest,
    ::testing::Values(
        QuickExitCase{"RestartAtOnce", 1, 0.5, [] { GameActions::OnRestartLevel.Rise(); },
                      "GameRoom", 1, 60, 100, 0},
        QuickExitCase{"MenuAtOnce", 1, 0.5, [] { GameActions::OnBackToMenu.Rise(); }, "MainMenu", 1,
                      60, 100, 0},
        QuickExitCase{"TheDeveloperReloadKeyAtOnce", 1, 0.5,
                      [] {
                          Input::InjectKeyDown(KeyCode::R);
                          // One frame must run with the key down for the game to see the press.
                          // The release follows at once, so the key is not still held in the scene
                          // that loads.
                          EngineCore::Get().Step();
                          Input::InjectKeyUp(KeyCode::R);
                      },
                      "GameRoom", 1, 60, 100, 0},
        QuickExitCase{"RestartJustBeforeTheNextStageWouldLoad", 1, 1.3,
                      [] { GameActions::OnRestartLevel.Rise(); }, "GameRoom", 1, 60, 100, 0},
        QuickExitCase{"RestartAtAWorldsEnd", 3, 0.5, [] { GameActions::OnRestartLevel.Rise(); },
                      "GameRoom", 3, 0, 160, 1}),
    [](const ::testing::TestParamInfo<QuickExitCase>& info) {
        return std::string(info.param.name);
    });

// With no extra shots the stage has a single bullet, so one shot starts the out-of-ammunition
// wait. The test sets that wait against a win which the pack holds back, and expects neither to
// end the stage until the pack is gone.
TEST_F(ControllerTest, AHealthPackInFlightDelaysTheWinInsteadOfPreventingIt) {
    Play(GameMode::Prehistory, 1, 0);
    std::vector<EnemyController*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    Kill(enemies[0]);
    Ref<GameObject> pack = GameObject::Create("HealthPack");
    // Held in the air: a pack with no ragdoll to fly to would go at once.
    pack->AddComponent<HealthPack>()->SetEnabled(false);
    Shoot();  // the last shot: its verdict falls while the pack flies
    Kill(enemies[1]);
    // The level scene sets the delay to 2 s, so this waits 3 s, well past both the verdict and the
    // quarter of a second a win usually takes.
    engine.StepSeconds(controller->onNoBulletsDelay + 1);
    EXPECT_FALSE(controller->specialPanelVisible) << "neither won nor lost while it flies";
    EXPECT_EQ(LosePanel(), nullptr);

    Object::Destroy(pack.get());
    // The two waits bracket the 0.25 s before a win: nothing at 0.2 s after the pack has gone, the
    // win at 0.3 s.
    engine.StepSeconds(0.2);
    EXPECT_FALSE(controller->specialPanelVisible) << "then the usual quarter of a second";
    engine.StepSeconds(0.1);
    EXPECT_TRUE(controller->specialPanelVisible);
    engine.StepSeconds(1.5);
    EXPECT_EQ(finished, (std::vector<Finished>{{GameMode::Prehistory, 1, 0, 1}}));
    EXPECT_EQ(LosePanel(), nullptr);
    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(controller->CurrentLevelID(), 2);
}

// Timeline with the scene's delay of 2 s: the last shot at 0, the kills at 1.9, the verdict due at
// 2.0, the win due at 1.9 + 0.25 = 2.15. The checks fall at 2.05, when the verdict has passed
// without a loss, and at 2.2, when the win has begun.
TEST_F(ControllerTest, AWinJustBeforeTheOutOfAmmoVerdictIsNotTakenBack) {
    Play(GameMode::Prehistory, 1, 0);
    Shoot();
    engine.StepSeconds(controller->onNoBulletsDelay - 0.1);
    EXPECT_EQ(LosePanel(), nullptr);
    KillAll();
    engine.StepSeconds(0.15);
    EXPECT_FALSE(controller->specialPanelVisible) << "the verdict came in between";
    EXPECT_EQ(LosePanel(), nullptr);
    engine.StepSeconds(0.15);
    EXPECT_TRUE(controller->specialPanelVisible);
    EXPECT_FALSE(controller->isGameLost);
    engine.StepSeconds(1.5);
    EXPECT_EQ(finished, (std::vector<Finished>{{GameMode::Prehistory, 1, 0, 1}}));
    EXPECT_EQ(LosePanel(), nullptr);
    // One outcome in the list proves that no failure was reported before or after the win.
    EXPECT_EQ(LevelOutcomes(), std::vector<std::string>{"OnLevelFinished"});
}

TEST_F(ControllerTest, ARestartWhereNoEnemyAnnouncedItselfReportsNoProgress) {
    Play(GameMode::Prehistory, 4);
    // Guards the premise: if this level gained enemies that register themselves, the progress
    // checks below would no longer cover a total of zero.
    ASSERT_EQ(controller->totalEnemies, 0);
    GameActions::OnRestartLevel.Rise();
    ASSERT_EQ(YandexOperations().back(), "StageFinish restart");
    EXPECT_EQ(YandexAnalyticsController::Calls().back().progress, 0);
    // A restart sends two finish reports, the stage's last. This is the one before it, and both
    // must carry a progress of 0.
    EXPECT_EQ(YandexAnalyticsController::Calls().rbegin()[1].progress, 0);
    ASSERT_TRUE(WaitForReload());
}

// Bad content and a damaged save are logged and play goes on.
class BadDataTest;

struct BadDataCase {
    const char* name;
    // A pointer to a member of a class that is only declared so far. The class takes this struct
    // as its parameter type, so the struct has to be complete first.
    void (BadDataTest::*play)();
    // Looked up as a part of the log, so a fragment of the message is enough.
    const char* logged;
};

void PrintTo(const BadDataCase& c, std::ostream* os) {
    *os << c.name;
}

class BadDataTest : public ControllerTest, public ::testing::WithParamInterface<BadDataCase> {
public:
    void AnAgeWithoutTheLevel() {
        Load(GameMode::MiddleAge, std::nullopt);
        engine.Step(2);
        EXPECT_EQ(PlayingLevel(), 1);
        EXPECT_EQ(Globals::instance()->gameData.mode, GameMode::Prehistory);
        EXPECT_EQ(Enemies().size(), 2u);
    }
    void AMissingLevelTemplate() {
        // World 7, stage 1 gives the template name Level7_1, which does not exist. The 2 extra
        // shots plus the stage's own one make the 3 bullets expected below: the count does not
        // depend on the template.
        Load(GameMode::Prehistory, LevelData{7, 1, 19, 2});
        engine.Step(2);
        EXPECT_FALSE(controller->level);
        EXPECT_EQ(BulletsLeft(), 3);
    }
    void AMissingLosePanelTemplate() {
        Play(GameMode::Prehistory, 1);
        // Removed after the stage is up, so that the loss is the first to need it.
        Object::FindObjectOfType<EndPanelsFactory>()->losePanelDie = nullptr;
        TakePlayed();
        GameActions::OnPlayerDie.Rise();
        EXPECT_EQ(LosePanel(), nullptr);
        EXPECT_EQ(TakePlayed(), std::vector<std::string>{"level_lost"});
        // The stage counts as ended although no panel could be shown; the sound and the failure
        // report come as in a normal loss.
        EXPECT_TRUE(controller->specialPanelVisible);
        EXPECT_EQ(LevelOutcomes(), std::vector<std::string>{"OnLevelFailed"});
    }
    void AMissingTutorialTemplate() {
        Load(GameMode::Prehistory, AgeLevel(GameMode::Prehistory, 1));
        // Set between the load and the first frame, because the tutorial is looked up once the
        // frames run.
        controller->tutorials = {{GameMode::Prehistory, 1, 1, "Tutorials/NoSuchTutorial"}};
        engine.Step(3);
        EXPECT_TRUE(InputOn());
    }
    void ASaveWithoutKillCounts() {
        Save().enemiesKilled.clear();
        Play(GameMode::Prehistory, 1);
        KillAll();
        engine.StepSeconds(0.5);
        EXPECT_EQ(Kills(GameMode::Prehistory), 2) << "a fresh count";
    }
};

TEST_P(BadDataTest, BadDataIsLoggedAndPlayGoesOn) {
    // Set before the case runs, since the errors are logged on purpose.
    expectErrors = true;
    const BadDataCase& c = GetParam();
    (this->*c.play)();
    EXPECT_TRUE(engine.logs().Contains(c.logged)) << engine.logs().Dump();
    ASSERT_TRUE(controller);
    GameActions::OnRestartLevel.Rise();
    ASSERT_TRUE(WaitForReload()) << "the stage can still be left";
}

// Stands after the class because taking the address of its members needs the full definition.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataTest,
    ::testing::Values(
        BadDataCase{"AnAgeWithoutTheLevelPlaysPrehistoryOne", &BadDataTest::AnAgeWithoutTheLevel,
                    "[GameController] MiddleAge has no level to play; playing Prehistory level 1"},
        BadDataCase{"AMissingLevelTemplateIsSkipped", &BadDataTest::AMissingLevelTemplate,
                    "no level template at \"Levels/TestStages/Level7_1\""},
        BadDataCase{"AMissingLosePanelTemplateIsSkipped", &BadDataTest::AMissingLosePanelTemplate,
                    "EndPanelsFactory: no lose panel template for Die"},
        BadDataCase{"AMissingTutorialTemplateIsSkipped", &BadDataTest::AMissingTutorialTemplate,
                    "No asset has the address \"Tutorials/NoSuchTutorial\""},
        BadDataCase{"ASaveWithoutKillCountsGetsThem", &BadDataTest::ASaveWithoutKillCounts,
                    "[GameController] The save record had no kill count for Prehistory"}),
    [](const ::testing::TestParamInfo<BadDataCase>& info) { return std::string(info.param.name); });

// The developer reload key reloads the scene directly, so it is kept out of the game's builds.
class ReloadKeyTest : public ControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReloadKeyTest, TheReloadKeyActsOnlyInDevelopmentBuilds) {
    const bool development = GetParam();
    Application::SetDevelopmentBuild(development);
    Play(GameMode::Prehistory, 1);
    Ref<GameController> stage = controller;
    Input::InjectKeyDown(KeyCode::R);
    engine.Step();
    Input::InjectKeyUp(KeyCode::R);
    engine.Step(3);
    // The old controller must be gone in a development build and still there in a release build;
    // one comparison covers both.
    EXPECT_EQ(!stage, development);
    EXPECT_EQ(Object::FindObjectOfType<LoadingCanvasController>(), nullptr) << "never the curtain";
    // Holds in both builds: either the old stage still runs or the reloaded scene has brought a
    // new controller.
    EXPECT_NE(Object::FindObjectOfType<GameController>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Builds, ReloadKeyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Development" : "Release");
                         });

}  // namespace
