// From the level scene's creation until the player can aim: the level taken over and spawned,
// the HUD, the counters and managers, analytics, the input, boss levels and tutorials.
#include <string>

#include "content/bosses/IBoss.h"
#include "content/enemies/EnemyKillTextManager.h"
#include "content/look/GroundHitEffectManager.h"
#include "engine/data/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/panels/UI_LevelStatus.h"
#include "foundation/panels/UI_LevelStatusList.h"
#include "level/controller/TestingGameController.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// A boss fight as the controller sees one; the fight itself is not needed here.
class WaitingBoss : public MonoBehaviour, public IBoss {
public:
    void StartFight() override { started = true; }
    BossType Boss() const override { return BossType::Rock; }
    // Lets a test see that setting up the stage does not start the fight by itself.
    bool started = false;
};

class StartUpTest : public ControllerTest {
protected:
    // For each pip: '.' nothing, 'c' done, 'A' the stage being played.
    std::string Pips() const {
        // One character a pip, in list order, so the second stage of a world reads "cA.". The
        // active image is tested first and wins if both are on.
        std::string shown;
        for (const Ref<UI_LevelStatus>& p :
             controller->GameRoomUI()->LevelStatus()->LevelStatusList)
            shown += p->ActiveImage->activeSelf()      ? 'A'
                     : p->CompletedImage->activeSelf() ? 'c'
                                                       : '.';
        return shown;
    }
    std::string RowSprite() const {
        // The two marker strings keep an empty row apart from an icon without a sprite, and
        // neither can equal a resource path.
        if (Row()->bulletsList.empty()) return "<no icons>";
        std::shared_ptr<Sprite> sprite = Row()->bulletsList.front()->bulletImage->sprite();
        return sprite ? Resources::PathOf(sprite) : "<none>";
    }
};

TEST_F(StartUpTest, NoLevelChosenPlaysPrehistoryLevelOne) {
    // No frame is run in this test, so what it checks must be in place as soon as the scene is
    // loaded. The fallback level has 2 extra bullets and the usual one, 3 in all.
    Load(GameMode::Non, std::nullopt);
    EXPECT_EQ(controller->gameData.mode, GameMode::Prehistory);
    ASSERT_TRUE(controller->gameData.levelData);
    EXPECT_EQ(controller->CurrentLevelID(), 1);
    EXPECT_EQ(PlayingLevel(), 1) << "the choice is the game's from now on";
    ASSERT_TRUE(controller->level);
    EXPECT_EQ(controller->level->name(), "Level1_1(Clone)");
    EXPECT_EQ(controller->initialBullets, 3);
    EXPECT_EQ(controller->initialExtraBullets, 2);
}

// World and stage follow from the level with three stages a world: level 5 gives world (5 - 1) / 3
// + 1 = 2 and stage (5 - 1) % 3 + 1 = 2, hence the pips "cA.".
TEST_F(StartUpTest, TheRowTheBarAndTheAnalyticsFollowTheStage) {
    struct Case {
        GameMode mode;
        int level;
        int icons;
        const char* pips;
        const char* sprite;
        int world, stage;
    };
    // Read before the first start, because each start adds one; the loop raises its own copy in
    // step with the save.
    int counter = Save().levelsCounter;
    for (Case c :
         {Case{GameMode::Prehistory, 1, 3, "A..", "Sprites/UI/Bullets/Prehistory_Stone", 1, 1},
          Case{GameMode::Prehistory, 2, 1, "cA.", "Sprites/UI/Bullets/Prehistory_Stone", 1, 2},
          Case{GameMode::MiddleAge, 5, 3, "cA.", "Sprites/UI/Bullets/MiddleAge_Bullet", 2, 2}}) {
        SCOPED_TRACE(std::string(GameModeName(c.mode)) + " " + std::to_string(c.level));
        // Drops the reports of the previous round, so the list compared below must hold this
        // start's two reports and nothing else.
        YandexAnalyticsController::ClearCalls();
        Play(c.mode, c.level);
        ++counter;
        EXPECT_EQ(static_cast<int>(Row()->bulletsList.size()), c.icons);
        EXPECT_EQ(BulletsLeft(), c.icons);
        EXPECT_EQ(RowSprite(), c.sprite);
        EXPECT_EQ(Pips(), c.pips);
        EXPECT_EQ(controller->CurrentWorldId(), c.world);
        EXPECT_EQ(Save().levelsCounter, counter);
        // The fallback of -1 makes a missing key fail, as the counter cannot have that value.
        EXPECT_EQ(SavedRecord().value("levelsCounter", -1), counter) << "saved at once";

        const std::string type = GameModeName(c.mode);
        // The reports carry the age twice, once as named and once in lower case: "MiddleAge" and
        // "middleage".
        std::string lower = type;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
        YandexAnalyticsController::Call levelStart;
        levelStart.operation = "LevelStart";
        levelStart.levelNumber = c.level;
        levelStart.levelCount = counter;
        levelStart.levelType = type;
        levelStart.gameMode = lower;
        YandexAnalyticsController::Call stageStart = levelStart;
        stageStart.operation = "StageStart";
        stageStart.stageNumber = c.stage;
        // The stage report carries the same running counter as the level report, not a count of
        // its own.
        stageStart.stageCount = counter;
        EXPECT_EQ(YandexAnalyticsController::Calls(),
                  (std::vector<YandexAnalyticsController::Call>{levelStart, stageStart}));
    }
}

TEST_F(StartUpTest, InputGoesOffThenOnWithTheStartSound) {
    Load(GameMode::Prehistory, AgeLevel(GameMode::Prehistory, 1));
    // Empties the list of sounds after the load, so what is taken later was played by the first
    // frame.
    TakePlayed();
    engine.Step();
    EXPECT_EQ(inputChanges, (std::vector<bool>{false, true}));
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"level_start"});
}

TEST_F(StartUpTest, ABossLevelStartsWithInputOffAndTheBossSound) {
    TypeRegistry::Instance().Register<WaitingBoss>("WaitingBoss");
    Load(GameMode::Prehistory, AgeLevel(GameMode::Prehistory, 1));
    // Added after the load but before the first frame, so the controller finds a boss when it
    // starts.
    auto* boss = GameObject::Create("Boss")->AddComponent<WaitingBoss>();
    TakePlayed();
    // Three frames rather than one give a mistaken switch-on time to appear.
    engine.Step(3);
    EXPECT_EQ(inputChanges, std::vector<bool>{false}) << "the boss switches it on";
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(boss->started);
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"level_start_boss"});
}

TEST_F(StartUpTest, ATutorialOfTheStageIsShownOverPlayUntilItIsClosed) {
    // Age, world, stage and address. Neither entry fits Prehistory 1-1: the first has another age,
    // the second another stage. Prehistory level 2 is world 1, stage 2, and matches the second.
    const std::vector<TutorialData> tutorials = {
        {GameMode::MiddleAge, 1, 1, "Tutorials/Tutorial_Aim"},
        {GameMode::Prehistory, 1, 2, "Tutorials/Tutorial_Aim"},
    };
    auto tutorialPanels = [] {
        int n = 0;
        // Empty slots and objects already destroyed are left out, so the count falls to 0 as soon
        // as the panel is gone.
        for (GameObject* go : EngineCore::Get().objects())
            if (go && !go->IsDestroyed() && go->name() == "Tutorial_Aim(Clone)") ++n;
        return n;
    };
    Load(GameMode::Prehistory, AgeLevel(GameMode::Prehistory, 1));
    controller->tutorials = tutorials;
    engine.StepSeconds(0.5);
    EXPECT_EQ(tutorialPanels(), 0) << "no tutorial for Prehistory 1-1";

    Load(GameMode::Prehistory, AgeLevel(GameMode::Prehistory, 2));
    // The new scene has a new controller, so the list has to be set again, and before the first
    // frame.
    controller->tutorials = tutorials;
    engine.Step();
    EXPECT_TRUE(InputOn()) << "play goes on under the panel";
    EXPECT_EQ(tutorialPanels(), 0) << "the template is still loading";
    // The template arrives a frame after it is asked for, so the panel appears in the second frame
    // while input is on from the first.
    engine.Step();
    ASSERT_EQ(tutorialPanels(), 1);
    engine.StepSeconds(2);
    EXPECT_EQ(tutorialPanels(), 1) << "it stays until the player closes it";

    GameObject* panel = nullptr;
    for (GameObject* go : EngineCore::Get().objects())
        if (go && go->name() == "Tutorial_Aim(Clone)") panel = go;
    ASSERT_TRUE(panel);
    Tap(Find<Button>(panel, "OkButton"));
    // Closing may take some time, so the test waits for the panel to go, up to a limit, instead of
    // checking right after the tap.
    EXPECT_TRUE(engine.StepUntil([&] { return tutorialPanels() == 0; }, 3));
    EXPECT_TRUE(InputOn());
}

TEST_F(StartUpTest, TheManagersAreMadeOnceForTheWholeRunAndTakeTheAge) {
    Play(GameMode::Prehistory, 1);
    GroundHitEffectManager* ground = GroundHitEffectManager::instance();
    EnemyKillTextManager* texts = EnemyKillTextManager::instance();
    ASSERT_TRUE(ground);
    ASSERT_TRUE(texts);
    // Two different templates tell the ages apart in the comparison below. They are set on the
    // first copy alone, so finding them again after later loads also shows that this copy is the
    // one in use.
    ground->prehistoricGroundEffectPrefab = Prefab::LoadTemplate("Prefabs/Effects/HitEffect");
    ground->medivalGroundEffectPrefab = Prefab::LoadTemplate("Prefabs/Effects/BulletSpark");
    // Goes back and forth so that the effect has to change in both directions, not just once.
    for (GameMode mode : {GameMode::MiddleAge, GameMode::Prehistory, GameMode::MiddleAge}) {
        SCOPED_TRACE(GameModeName(mode));
        Play(mode, 1);
        EXPECT_EQ(Object::FindObjectsOfType<GroundHitEffectManager>().size(), 1u);
        EXPECT_EQ(Object::FindObjectsOfType<EnemyKillTextManager>().size(), 1u);
        EXPECT_EQ(GroundHitEffectManager::instance(), ground) << "the first copy serves the run";
        EXPECT_EQ(EnemyKillTextManager::instance(), texts);
        EXPECT_EQ(ground->currentEffectPrefab, mode == GameMode::Prehistory
                                                   ? ground->prehistoricGroundEffectPrefab
                                                   : ground->medivalGroundEffectPrefab);
    }
}

// Level 2 lies in world 1, the world already noted, so the count of 2 stays. Level 4 is world (4 -
// 1) / 3 + 1 = 2, so the count goes to 0 and the new world is noted, in the live save and in the
// record.
TEST_F(StartUpTest, TheSkipCountStartsAgainOnlyInAnotherWorld) {
    Save().stagesSkiped = 2;
    Save().skipWorld = 1;
    Play(GameMode::Prehistory, 2);
    EXPECT_EQ(Save().stagesSkiped, 2) << "same world";
    Play(GameMode::Prehistory, 4);
    EXPECT_EQ(Save().stagesSkiped, 0);
    EXPECT_EQ(Save().skipWorld, 2);
    EXPECT_EQ(SavedRecord().value("stagesSkiped", -1), 0);
    EXPECT_EQ(SavedRecord().value("skipWorld", -1), 2);
}

TEST_F(StartUpTest, APauseSavesOnlyWhilePlaying) {
    Play(GameMode::Prehistory, 1);
    // Changed in the live save only, so the value can reach the record through the pause alone.
    Save().money = 777;
    engine.engine().SetApplicationPaused(true);
    engine.engine().SetApplicationPaused(false);
    EXPECT_EQ(SavedRecord().value("money", -1), 777);

    controller->LoseOnScreenOutside();
    Save().money = 778;
    engine.engine().SetApplicationPaused(true);
    engine.engine().SetApplicationPaused(false);
    // The record keeps 777 although the live save holds 778: once the stage is ending, a pause
    // writes nothing.
    EXPECT_EQ(SavedRecord().value("money", -1), 777) << "the stage is ending";
}

TEST_F(StartUpTest, TheTestingControllerAnswersItsWorldAndSetsNothingUp) {
    auto* testing = GameObject::Create("Level")->AddComponent<TestingGameController>();
    testing->worldId = 4;
    engine.Step();
    // Called through the base type, as other code would do, so the answer of 4 shows that the
    // override is reached.
    GameController* asController = testing;
    EXPECT_EQ(asController->CurrentWorldId(), 4);
    EXPECT_FALSE(testing->level);
    // No subscription to shots and no change of input means the object can stand in a scene
    // without running the level flow.
    EXPECT_EQ(GameActions::OnPlayerShoot.Count(), 0) << "nothing subscribed";
    EXPECT_TRUE(inputChanges.empty());
}

}  // namespace
