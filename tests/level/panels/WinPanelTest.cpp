// The win panel on its real template in the level scene: the age's bar over time, the next
// button, the new-age panel it opens and what becomes of the progress files.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/globals/Globals.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/InfinityGameModeData.h"
#include "level/panels/NewAge_UI.h"
#include "level/panels/UI_WinPanel.h"
#include "level/panels/UI_WinPanelAnimation.h"
#include "tests/level/panels/PanelTestSupport.h"

namespace {

// Opens the win panel for chosen progress files and worlds and follows its bar, buttons, sounds
// and the panel for a new age. Progress has to be written before the scene is loaded, and the
// expected values are read after loading but before the panel opens, because finishing the last
// age rewrites the files. One table covers the normal course of both ages, and a separate test
// covers an age that continues past its authored worlds. The closing tests follow the new-age
// panel on its own, up to the start of the chosen age.
class WinPanelTest : public LevelSceneTest {
protected:
    // The player's progress: entries 1 to n unlocked in each age; 0 leaves an age as a fresh
    // install has it.
    void Progress(int prehistory, int middleAge) {
        // Entries builds a list of unlocked levels, so a zero has to select the default text
        // instead. The two defaults differ: the first level of Prehistory is open, that of
        // MiddleAge is locked.
        WriteProgressText(GameMode::Prehistory,
                          prehistory ? Entries(prehistory) : kPrehistoryDefault);
        WriteProgressText(GameMode::MiddleAge, middleAge ? Entries(middleAge) : kMiddleAgeDefault);
    }
    UI_WinPanel* Open(GameMode age, int world) {
        IGameModeData* data = GameModeDataManager::instance()->GetGameModeData(age);
        UI_WinPanel* panel = factory->CreateWinPanel(world, data, 40, 7);
        // Reports a missing panel but still returns it, so callers that go on to use the pointer
        // assert it again.
        EXPECT_TRUE(panel);
        return panel;
    }
    // The bar's text every frame until it stops changing for a second.
    std::vector<std::string> Texts(UI_WinPanel* panel) {
        // Starts with the text shown before any frame has passed, so the bar's first value is part
        // of the result.
        std::vector<std::string> seen{panel->progressLvlText->text()};
        // Runs for 120 frames in every case and notes only changes: 12, 12, 13 is kept as 12, 13.
        for (int frame = 0; frame < 120; ++frame) {
            engine.Step();
            if (panel->progressLvlText->text() != seen.back())
                seen.push_back(panel->progressLvlText->text());
        }
        return seen;
    }
};

// One finished world with the progress behind it, and what the panel must then show, open and
// write.
struct WinCase {
    const char* name;
    GameMode age;
    int world;
    // Progress entries unlocked in each age when the panel opens.
    int prehistory, middleAge;
    // Whole percentages before and after the world. World 2 of 8 goes from 1/8 to 2/8, that is
    // from 12.5 to 25, and world 8 starts at 87.5. The expected "12" and "88" show that halves
    // round to the even number.
    const char* from;
    const char* to;
    // True only while the age is still being played. Replaying a world of a finished age hides the
    // button too.
    bool next;
    // The age offered by the new-age panel; empty when no such panel may open.
    std::optional<GameMode> newAge;
    // True only for the end of the last age, where both files return to a fresh install's text.
    bool progressReset;
};

TEST_F(WinPanelTest, BarFillsByOneWorldAndTheAgesEndLeadsOn) {
    // Both ages: eight worlds of three stages (25 entries: an age played to its end).
    const std::vector<WinCase> cases = {
        {"world 2 of 8, the age in play",
         GameMode::Prehistory,
         2,
         7,
         0,
         "12",
         "25",
         true,
         {},
         false},
        {"the first age's last world, the second never opened", GameMode::Prehistory, 8, 25, 0,
         "88", "100", false, GameMode::MiddleAge, false},
        {"the last age's last world", GameMode::MiddleAge, 8, 25, 25, "88", "100", false,
         GameMode::Prehistory, true},
        {"a replayed world of a finished age",
         GameMode::Prehistory,
         1,
         25,
         4,
         "0",
         "12",
         false,
         {},
         false},
        {"the replayed last world of a finished age", GameMode::Prehistory, 8, 25, 4, "88", "100",
         false, GameMode::MiddleAge, false},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The singletons outlive a scene, so without a restart a case would still see the progress
        // of the one before it.
        RestartSingletons();
        Progress(c.prehistory, c.middleAge);
        LoadLevelScene();
        // Taken after loading, so anything the scene writes itself isn't mistaken for a change
        // made by the panel.
        const std::string before[] = {ProgressText(GameMode::Prehistory),
                                      ProgressText(GameMode::MiddleAge)};
        // Read before the panel opens, because the case that resets progress would change the
        // current level.
        int shownLevel = GameProgress::instance()->GetCurrentAbsoluteLvl() - 1;

        UI_WinPanel* panel = Open(c.age, c.world);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->levelText->text(), std::to_string(shownLevel));
        EXPECT_EQ(panel->NextButton->gameObject()->activeSelf(), c.next);
        std::vector<std::string> texts = Texts(panel);
        // Start and end alone would also pass if the bar jumped, so at least one value in between
        // is required.
        ASSERT_GE(texts.size(), 3u) << "the start, rising numbers, the end";
        EXPECT_EQ(texts.front(), c.from);
        EXPECT_EQ(texts.back(), c.to);
        for (size_t i = 1; i < texts.size(); ++i)
            EXPECT_LT(std::stoi(texts[i - 1]), std::stoi(texts[i]));
        // The text is the fill rounded to a whole percent.
        EXPECT_NEAR(panel->progressLvlImage->fillAmount(), std::stof(c.to) / 100, 0.0051);

        NewAge_UI* newAge = Object::FindObjectOfType<NewAge_UI>();
        // Checks both directions: the panel must appear when an age is named and must be absent
        // otherwise.
        EXPECT_EQ(newAge != nullptr, c.newAge.has_value());
        if (newAge && c.newAge) {
            EXPECT_EQ(newAge->nextGameMode, *c.newAge);
        }

        if (c.progressReset) {
            EXPECT_EQ(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
            EXPECT_EQ(ProgressText(GameMode::MiddleAge), kMiddleAgeDefault);
        } else {
            EXPECT_EQ(ProgressText(GameMode::Prehistory), before[0]);
            EXPECT_EQ(ProgressText(GameMode::MiddleAge), before[1]);
        }
    }
}

TEST_F(WinPanelTest, GeneratedAgePastItsAuthoredWorldsGoesOnWithoutWipingProgress) {
    // The middle ages generated on demand, with two authored worlds.
    auto generated = ScriptableObject::CreateInstance<InfinityGameModeData>();
    generated->gameMode = GameMode::MiddleAge;
    generated->levelsPath = "Levels/MiddleAge/";
    generated->repeatableLevels = {"Level1_1", "Level1_2", "Level1_3"};
    // Two worlds of three levels each make six authored levels, and one world counts for half of
    // the bar.
    generated->worldsData = MakeAge(GameMode::MiddleAge, "Levels/MiddleAge/", {3, 3})->worldsData;
    // Ten entries in the middle ages reach beyond the six authored levels, so the age is being
    // played in its generated part.
    Progress(25, 10);
    LoadLevelScene();
    GameModeDataManager* ages = GameModeDataManager::instance();
    // Replaces the middle ages after the scene has loaded, while Prehistory stays the one from the
    // manager.
    UseAges({ages->GetGameModeData(GameMode::Prehistory), generated.get()});
    const std::string before = ProgressText(GameMode::MiddleAge);

    // Both worlds lie past the authored two. World 3 runs from (3 - 1) * 50 = 100 to 150 and world
    // 4 from 150 to 200, so the bar's text isn't capped at 100.
    for (int world : {3, 4}) {
        SCOPED_TRACE("world " + std::to_string(world));
        UI_WinPanel* panel = factory->CreateWinPanel(world, generated.get(), 0, 0);
        ASSERT_TRUE(panel);
        std::vector<std::string> texts = Texts(panel);
        EXPECT_EQ(texts.front(), std::to_string((world - 1) * 50)) << "past 100";
        EXPECT_EQ(texts.back(), std::to_string(world * 50));
        EXPECT_TRUE(panel->NextButton->gameObject()->activeSelf()) << "the age is still in play";
        EXPECT_EQ(Object::FindObjectOfType<NewAge_UI>(), nullptr);
        EXPECT_EQ(ProgressText(GameMode::MiddleAge), before) << "nothing wiped";
        EXPECT_NE(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
        // Removed before the next world is opened, so that only one win panel exists at a time.
        Object::Destroy(panel->gameObject());
        engine.Step();
    }
}

TEST_F(WinPanelTest, StartsItsSoundCountsTheGameAndCallsBack) {
    Progress(7, 0);
    LoadLevelScene();
    int callbacks = 0;
    int games = Save().completedGamesNumber;
    // Drains earlier sounds, so the empty check and the "win" check below concern this panel
    // alone.
    TakePlayed();
    UI_WinPanel* panel = factory->CreateWinPanel(
        2, GameModeDataManager::instance()->GetGameModeData(GameMode::Prehistory), 0, 0,
        Delegate<>([&] { ++callbacks; }));
    // Unlike the lose panel, which counts the game on creation, this one leaves the count
    // unchanged until a frame has passed.
    EXPECT_EQ(Save().completedGamesNumber, games) << "counted at the panel's first frame";
    engine.Step();
    EXPECT_EQ(Save().completedGamesNumber, games + 1);
    EXPECT_EQ(SavedRecord().value("completedGamesNumber", -1), games + 1);
    // Apart from the single frame above, the marks are 0.25 s with no sound, 0.35 s with the sound
    // but no callback, and 0.55 s with both.
    engine.StepSeconds(0.25);
    EXPECT_TRUE(TakePlayed().empty());
    engine.StepSeconds(0.1);
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"win"});
    EXPECT_EQ(callbacks, 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(panel);
}

TEST_F(WinPanelTest, NextButtonLeadsOnOnce) {
    Progress(7, 0);
    LoadLevelScene();
    Counter next;
    Count(GameActions::OnPlayNext, next);
    UI_WinPanel* panel = Open(GameMode::Prehistory, 2);
    engine.StepSeconds(2);
    auto* anim = panel->GetComponentInChildren<UI_WinPanelAnimation>();
    EXPECT_EQ(anim->ContinueButton->transform()->localScale(), (Vector3{1, 1, 0})) << "grown in";
    Tap(panel->NextButton);
    EXPECT_EQ(next.count, 1);
    // The first tap switches the button off, which is what keeps the second tap from raising the
    // event again.
    EXPECT_FALSE(panel->NextButton->interactable());
    Tap(panel->NextButton);
    EXPECT_EQ(next.count, 1);
}

// Here the panel offers neither a next button nor a new age, so the HUD's menu button must stay
// reachable above it.
TEST_F(WinPanelTest, HudMenuButtonIsTheWayOnFromAReplayedWorldOfAFinishedAge) {
    Progress(25, 4);
    LoadLevelScene();
    Counter menus;
    Count(GameActions::OnBackToMenu, menus);
    UI_WinPanel* panel = Open(GameMode::Prehistory, 1);
    engine.StepSeconds(2);
    EXPECT_FALSE(panel->NextButton->gameObject()->activeSelf());
    Tap(Find<Button>(hud->gameObject(), "MenuButton"));
    EXPECT_EQ(menus.count, 1);
}

TEST_F(WinPanelTest, AgeDisplayShowsTheAgesHeroAndTheNextAgesIcon) {
    Progress(7, 0);
    LoadLevelScene();
    UI_WinPanel* panel = Open(GameMode::Prehistory, 1);
    struct Case {
        GameMode age;
        bool caveMan, knight, medival, future;
    };
    // All cases use the same panel, so each call must also hide what the previous one showed. The
    // icon belongs to the age that follows: Prehistory shows medivalIcon and MiddleAge shows
    // futureIcon. Non and Count aren't playable ages and leave all four hidden.
    for (Case c : {Case{GameMode::Prehistory, true, false, true, false},
                   Case{GameMode::MiddleAge, false, true, false, true},
                   Case{GameMode::Non, false, false, false, false},
                   Case{GameMode::Count, false, false, false, false}}) {
        SCOPED_TRACE(GameModeName(c.age));
        panel->SetAgeDisplay(c.age);
        EXPECT_EQ(panel->caveManGraphic->gameObject()->activeSelf(), c.caveMan);
        EXPECT_EQ(panel->knightGraphic->gameObject()->activeSelf(), c.knight);
        EXPECT_EQ(panel->medivalIcon->gameObject()->activeSelf(), c.medival);
        EXPECT_EQ(panel->futureIcon->gameObject()->activeSelf(), c.future);
    }
}

class NewAgePanelTest : public LevelSceneTest {};

TEST_F(NewAgePanelTest, InitShowsOnlyTheAgesHero) {
    LoadLevelScene();
    auto* panel = Spawn("Prefabs/UI/Panels/NewAge_UI")->GetComponent<NewAge_UI>();
    struct Case {
        GameMode age;
        bool caveMan, knight;
    };
    // The hero changes from knight to cave man to none on one panel, so Init has to switch
    // graphics off as well as on.
    for (Case c : {Case{GameMode::MiddleAge, false, true}, Case{GameMode::Prehistory, true, false},
                   Case{GameMode::Non, false, false}}) {
        SCOPED_TRACE(GameModeName(c.age));
        panel->Init(c.age);
        EXPECT_EQ(panel->nextGameMode, c.age);
        EXPECT_EQ(panel->caveManGraphic->gameObject()->activeSelf(), c.caveMan);
        EXPECT_EQ(panel->knightGraphic->gameObject()->activeSelf(), c.knight);
    }
}

TEST_F(NewAgePanelTest, ButtonStartsTheAgeAtItsFirstLevelBehindTheCurtain) {
    LoadLevelScene("MainMenu");
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    std::vector<std::string> announced;
    LoadingCanvasController::OnSceneChange.Add(
        [&](std::string scene) { announced.push_back(scene); });
    auto* panel = Spawn("Prefabs/UI/Panels/NewAge_UI")->GetComponent<NewAge_UI>();
    panel->Init(GameMode::MiddleAge);
    engine.Step();
    Button* play = Find<Button>(panel->gameObject(), "PlayButton");
    // activeInHierarchy also takes the parents into account, so the button counts as hidden when
    // only an object above it is inactive.
    EXPECT_FALSE(play->gameObject()->activeInHierarchy()) << "waits for the panel's entrance";
    engine.StepSeconds(1);
    ASSERT_TRUE(play->gameObject()->activeInHierarchy());
    Tap(play);
    // The chosen age and level are already stored right after the tap, before the scene change, so
    // the level scene can find them when it loads.
    const SinglePlayerGameData& chosen = Globals::instance()->gameData;
    EXPECT_EQ(chosen.mode, GameMode::MiddleAge);
    // Stops the test here if no level was chosen, since the next line reads through the pointer.
    ASSERT_TRUE(chosen.levelData);
    EXPECT_EQ(chosen.levelData->absoluteLevelId, 1);
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "GameRoom"; }));
    EXPECT_EQ(announced, std::vector<std::string>{"GameRoom"});
}

}  // namespace
