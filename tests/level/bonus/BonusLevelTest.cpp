// A bonus level on its sample scene: the info panel, the pay-out, the win panel and the exits;
// the library's rules as tables.
#include <optional>
#include <string>
#include <vector>

#include "content/projectiles/RocketBehaviour.h"
#include "content/props/CollectibleCoinBehaviour.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/globals/Globals.h"
#include "foundation/globals/LevelData.h"
#include "foundation/save/PlayerCurrency.h"
#include "level/bonus/BonusGameController.h"
#include "level/bonus/BonusLevelsLibrary.h"
#include "level/bonus/CoinsCounter.h"
#include "level/bonus/LevelInfoPanel.h"
#include "level/panels/UI_WinPanel.h"
#include "tests/level/panels/PanelTestSupport.h"

namespace {

// Records input switches and announced scene changes as they happen, so the tests can check their
// order and number and not just the final state.
class BonusLevelTest : public LevelSceneTest {
protected:
    BonusLevelTest() {
        GameActions::OnInputEnableChanged.Register(onInput);
        LoadingCanvasController::OnSceneChange.Add(onScene);
        // The third number is the one the info panel shows, so its text is expected to be "4".
        Globals::instance()->gameData = {GameMode::Prehistory, LevelData{2, 1, 4, 2}};
    }
    // Both observers capture this fixture and are registered with static events, so they have to
    // come off before it is destroyed.
    ~BonusLevelTest() override {
        GameActions::OnInputEnableChanged.Unregister(onInput);
        LoadingCanvasController::OnSceneChange.Remove(onScene);
    }
    void LoadBonus() {
        // Set to the opposite of what the level should leave behind, so that a later check for
        // false proves the level's start-up cleared it.
        RocketBehaviour::DESTROY_ROCKETS = true;
        LoadLevelScene("Bonus");
        bonus = Object::FindObjectOfType<BonusGameController>();
        ASSERT_TRUE(bonus);
    }
    // Collected coins, as the coins count them.
    void Collect(int coins) {
        for (int i = 0; i < coins; ++i) bonus->coinsCounter->IncrementCounter();
    }
    LevelInfoPanel* InfoPanel() const { return Object::FindObjectOfType<LevelInfoPanel>(); }
    // The curtain's scene changes asked for so far, loaded or not.
    bool LeftFor(const std::string& scene) {
        // Waits for the announcement, which comes once the curtain is dark, and not for the scene
        // itself to be loaded.
        return engine.StepUntil([&] { return !scenes.empty() && scenes.back() == scene; }, 3);
    }

    // Reads as a history: "-+-" means off at the start, on after the info panel, off again at the
    // end. A repeated switch would show up as an extra sign.
    std::string inputs;  // "+" on, "-" off
    std::vector<std::string> scenes;
    Observable::Subject<bool>::Observer onInput{[this](bool on) { inputs += on ? "+" : "-"; }};
    Delegate<std::string> onScene{[this](std::string scene) { scenes.push_back(scene); }};
    BonusGameController* bonus = nullptr;
};

TEST_F(BonusLevelTest, TheInfoPanelKeepsInputOffUntilItIsGone) {
    LoadBonus();
    EXPECT_FALSE(RocketBehaviour::DESTROY_ROCKETS);
    EXPECT_FALSE(Object::FindObjectsOfType<CollectibleCoinBehaviour>().empty())
        << "the library's level is played";
    LevelInfoPanel* panel = InfoPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(inputs, "-");
    EXPECT_EQ(panel->levelIdText->text(), "4") << "the stage's number in its age";
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(panel->ShadowPanel->alpha(), 1) << "shown until its delay is over";
    EXPECT_EQ(inputs, "-");
    ASSERT_TRUE(engine.StepUntil([&] { return InfoPanel() == nullptr; }, 3));
    // The panel can vanish before the controller has had its turn, so it gets one more frame to
    // switch input on.
    engine.Step();
    EXPECT_EQ(inputs, "-+");
}

TEST_F(BonusLevelTest, EndingPaysOnceSavesAndShowsTheWinPanelThenTheLevelScene) {
    LoadBonus();
    ASSERT_TRUE(engine.StepUntil([&] { return inputs == "-+"; }, 3));
    Collect(7);
    // Taken before the end is requested, so the checks hold whatever the save record started with.
    int money = PlayerCurrency::Money();
    int completed = Save().levelsCompleted;
    int announced = 0;
    Observable::Subject<>::Observer onMoney([&] { ++announced; });
    PlayerCurrency::OnMoneyValueChanged.Register(onMoney);

    bonus->RequestEndLevel();
    // The second request must change nothing: 7 coins add 7 and not 14, one level is counted, one
    // money event is raised and one "-" is added.
    bonus->RequestEndLevel();
    PlayerCurrency::OnMoneyValueChanged.Unregister(onMoney);
    EXPECT_EQ(PlayerCurrency::Money(), money + 7);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Save().levelsCompleted, completed + 1);
    EXPECT_EQ(inputs, "-+-");
    // No frame has passed since the request, so the record must have been written within the call
    // itself.
    nlohmann::json saved = SavedRecord();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["money"], money + 7);
    EXPECT_EQ(saved["levelsCompleted"], completed + 1);

    // 1.9 seconds is just short of the two-second delay, and another 0.15 makes 2.05, just past
    // it.
    engine.StepSeconds(1.9);
    EXPECT_FALSE(Object::FindObjectOfType<UI_WinPanel>());
    engine.StepSeconds(0.15);
    UI_WinPanel* win = Object::FindObjectOfType<UI_WinPanel>();
    ASSERT_TRUE(win) << "two seconds after the end";
    engine.StepSeconds(3);
    EXPECT_TRUE(scenes.empty()) << "the level scene waits for the panel";
    // The panel's disappearance is what lets the ending go on, and the scene change has to follow
    // within three seconds.
    Object::Destroy(win->gameObject());
    ASSERT_TRUE(LeftFor("GameRoom"));
    EXPECT_EQ(scenes.size(), 1u);
}

TEST_F(BonusLevelTest, BackAndNextLeaveAtOnceAndTheEndingDoesNotFollow) {
    struct Case {
        const char* name;
        Observable::Subject<>* event;
        const char* scene;
    };
    const Case cases[] = {{"back", &GameActions::OnBackToMenu, "MainMenu"},
                          {"next", &GameActions::OnPlayNext, "GameRoom"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenes.clear();
        LoadBonus();
        // Starts the delayed ending first, so the exit raised on the next line has something to
        // cancel.
        bonus->RequestEndLevel();
        c.event->Rise();
        EXPECT_TRUE(bonus->isGameExiting);
        auto* curtain = Object::FindObjectOfType<LoadingCanvasController>();
        ASSERT_TRUE(curtain);
        // The curtain knows its target as soon as the exit is raised, while the recorded scenes
        // stay empty until the fade-in is over.
        EXPECT_EQ(curtain->sceneName, c.scene) << "the curtain falls at once";
        // Goes past the two-second mark of the ending. If it were still running, the win panel
        // would be up by now.
        engine.StepSeconds(2.5);
        EXPECT_FALSE(Object::FindObjectOfType<UI_WinPanel>()) << "the exit wins";
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes.back(), c.scene);
        // Lets the load finish, so the next pass does not begin in the middle of a scene change.
        ASSERT_TRUE(
            engine.StepUntil([&] { return SceneManager::GetActiveScene().name == c.scene; }, 3));
    }
}

TEST_F(BonusLevelTest, TheScenesButtonsEndTheLevelAndLeaveForTheMenu) {
    LoadBonus();
    // Waits until the info panel has given input back before tapping.
    ASSERT_TRUE(engine.StepUntil([&] { return inputs == "-+"; }, 3));
    GameObject* ui = GameObject::Find("BonusUI");
    ASSERT_TRUE(ui);
    Tap(Find<Button>(ui, "DoneButton"));
    EXPECT_TRUE(bonus->specialPanelVisible);
    // The done button only begins the ending; the level is not being left yet, so the menu button
    // can still take over.
    EXPECT_FALSE(bonus->isGameExiting);
    Tap(Find<Button>(ui, "MenuButton"));
    EXPECT_TRUE(bonus->isGameExiting);
    EXPECT_EQ(Object::FindObjectOfType<LoadingCanvasController>()->sceneName, "MainMenu");
}

TEST_F(BonusLevelTest, AnIndexOutsideTheLibrarySpawnsNoLevel) {
    expectErrors = true;
    auto library = ScriptableObject::CreateInstance<BonusLevelsLibrary>();
    library->bonusLevelsList = {Resources::Load<Prefab>("Levels/Bonus/BonusLevel1")};
    // The list holds one level, so 0 is its sole valid index. The cases are one below it, one just
    // past the end and one far out. The loop leaves 7 in the library, which is the number the
    // controller's error names below.
    for (int index : {-1, 1, 7}) {
        library->levelIndexToSpawn = index;
        EXPECT_FALSE(library->GetLevelToSpawn()) << index;
    }
    GameObject* go = GameObject::Create("Bonus");
    // Kept inactive until the library is assigned, because the component's start-up runs on
    // activation and needs it.
    go->SetActive(false);
    auto* controller = go->AddComponent<BonusGameController>();
    controller->bonusLevelsLibrary = library;
    go->SetActive(true);
    engine.Step();
    EXPECT_TRUE(Object::FindObjectsOfType<CollectibleCoinBehaviour>().empty());
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "no bonus level 7"));
    EXPECT_EQ(inputs, "-+") << "without an info panel, input comes back at once";
}

TEST(BonusLevelsLibraryTest, TheBonusLevelOfAStage) {
    BonusLevelsLibrary library;
    // The entries stay null, as the lookup depends on the size of the list: ids 0 to 4 exist.
    library.bonusLevelsList.resize(5);
    struct Case {
        int worldId, levelId;
        std::optional<int> id;
    };
    // The rows fit worldId + levelId / 10 - 1 for levels divisible by ten. World 3 level 20 gives
    // 3 + 2 - 1 = 4, the last id, while world 4 level 20 gives 5, past the list, so there is none.
    // Levels 11 and 1 are not multiples of ten and have no bonus level.
    const Case cases[] = {
        {3, 10, 3},           {3, 20, 4}, {4, 20, std::nullopt}, {4, 10, 4}, {3, 11, std::nullopt},
        {1, 1, std::nullopt}, {0, 10, 0}, {5, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        LevelData level{c.worldId, c.levelId, 0, 0};
        EXPECT_EQ(library.GetBonusLevelIdBasedOnLevelData(level), c.id)
            << "world " << c.worldId << " level " << c.levelId;
    }
}

TEST_F(BonusLevelTest, ABonusLevelIsVisitedOnlyOnce) {
    // Includes 0 because it is a real id, and must not be taken for "none".
    Save().visitedBonusLevelIDs = {0, 3};
    EXPECT_FALSE(BonusLevelsLibrary::ShouldVisitBonusLevel(0));
    EXPECT_FALSE(BonusLevelsLibrary::ShouldVisitBonusLevel(3));
    EXPECT_TRUE(BonusLevelsLibrary::ShouldVisitBonusLevel(1));
}

}  // namespace
