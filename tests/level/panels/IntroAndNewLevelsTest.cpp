// The world intro and the new-levels panel on their real templates, and the small texts of the
// panel family that the content may place.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BackActionListener.h"
#include "level/panels/UI_LosePanel_NotEnoughKills.h"
#include "level/panels/UI_NewLevelsSoon.h"
#include "level/panels/UI_WinDescription.h"
#include "level/panels/UI_WorldBegin.h"
#include "level/panels/WorldBeginAnimation.h"
#include "tests/level/panels/PanelTestSupport.h"

namespace {

// Spawns panels from their templates, steps simulated frames and compares what is on screen, in
// the logs and in the raised events with expected values. The intro fixture loads the level scene
// in its constructor. The new-levels fixture leaves loading to each test, because the panel
// behaves differently in the main menu. Timed checks add up from the moment a panel is opened or
// tapped, so changing one step shifts the ones after it. The last test needs no template and wires
// text components by hand.
class WorldIntroTest : public LevelSceneTest {
protected:
    WorldIntroTest() { LoadLevelScene(); }
    UI_WorldBegin* OpenIntro() {
        GameObject* go = Spawn("Prefabs/UI/Panels/UI_WorldBegin");
        return go ? go->GetComponent<UI_WorldBegin>() : nullptr;
    }
};

// The count is still zero after the spawn, so the event comes from the first frame and not from
// creating the object. The further second shows that it isn't raised again.
TEST_F(WorldIntroTest, AnnouncesItselfAtItsFirstFrame) {
    int begun = 0;
    GameActions::OnWorldBegin.Add([&] { ++begun; });
    OpenIntro();
    EXPECT_EQ(begun, 0);
    engine.Step();
    EXPECT_EQ(begun, 1);
    engine.StepSeconds(1);
    EXPECT_EQ(begun, 1);
}

TEST_F(WorldIntroTest, FirstFrameShowsTheStartThenThePictureSlidesInUpright) {
    UI_WorldBegin* intro = OpenIntro();
    auto* anim = intro->GetComponent<WorldBeginAnimation>();
    // Read before the first step, because that frame moves the picture to its start position and
    // the authored place would be lost.
    Vector2 destination = anim->generalImage->anchoredPosition();
    engine.Step();
    EXPECT_EQ(anim->generalDestination, destination);
    Rect r = anim->generalImage->rect();
    // The start lies one picture width to the right of the anchor and one height below it.
    EXPECT_EQ(anim->generalStartPosition, (Vector2{r.width, -r.height}));
    EXPECT_EQ(anim->generalImage->anchoredPosition(), anim->generalStartPosition);
    EXPECT_FLOAT_EQ(anim->generalImage->transform()->localEulerAngles().z, -45);
    EXPECT_EQ(anim->backgroundImage->color(), anim->backgroundStartColor);
    EXPECT_EQ(anim->gridImage->color(), anim->gridStartColor);
    for (const Ref<Text>& text : anim->texts) EXPECT_FLOAT_EQ(text->color().a, 0);

    // Part way through the slide only bounds are checked, so the easing may change without
    // breaking the test.
    engine.StepSeconds(0.4);
    Vector2 midway = anim->generalImage->anchoredPosition();
    EXPECT_LT(midway.x, anim->generalStartPosition.x);
    EXPECT_GT(midway.x, destination.x);

    // By now 1.6 s have passed since the first frame. Position and colours must land exactly on
    // their end values; only the angle gets a tolerance.
    engine.StepSeconds(1.2);
    EXPECT_EQ(anim->generalImage->anchoredPosition(), destination);
    EXPECT_NEAR(anim->generalImage->transform()->localEulerAngles().z, 0, 1e-4);
    EXPECT_EQ(anim->backgroundImage->color(), anim->backgroundEndColor);
    EXPECT_EQ(anim->gridImage->color(), anim->gridEndColor);
    for (const Ref<Text>& text : anim->texts) EXPECT_FLOAT_EQ(text->color().a, 1);

    engine.StepSeconds(2);
    EXPECT_FALSE(intro->gameObject()->activeSelf()) << "the content's animation puts it away";
}

// The earlier panel registers first, which makes the intro the newest entry. Both presses must
// stop there and not fall through to the listener below.
TEST_F(WorldIntroTest, BackDoesNothingWhileTheIntroIsNewest) {
    GameObject* earlier = GameObject::Create("EarlierPanel");
    int backs = 0;
    earlier->AddComponent<BackActionListener>()->onBackAction.AddListener([&] { ++backs; });
    UI_WorldBegin* intro = OpenIntro();
    engine.Step();
    PressBack();
    PressBack();
    EXPECT_EQ(backs, 0);
    Object::Destroy(intro->gameObject());
    // A frame passes between Destroy and the next press, so the intro is gone by the time Back
    // looks for the newest entry.
    engine.Step();
    PressBack();
    EXPECT_EQ(backs, 1) << "once the intro is gone the stack drops it";
}

TEST_F(WorldIntroTest, SitsLowerOnANotchedScreen) {
    // Opens a fresh intro for each measurement and reads the header without stepping a frame, so
    // the offset must already be applied when the spawn returns.
    auto headerY = [this] {
        UI_WorldBegin* intro = OpenIntro();
        float y = Find<RectTransform>(intro->gameObject(), "Header")->anchoredPosition().y;
        Object::Destroy(intro->gameObject());
        engine.Step();
        return y;
    };
    float plain = headerY();
    // Set only after the plain height is measured. The area starts at 0 and is 900 high, which
    // leaves 60 of the 960 high screen uncovered at the top; the header drops by 90 of its own
    // anchored units.
    Screen::SetSafeArea({0, 0, 540, 900});
    EXPECT_FLOAT_EQ(headerY(), plain - 90);
}

TEST_F(WorldIntroTest, InitializePanelShowsTheWorldAndKeepsWhatItHasNothingFor) {
    // The ids 9 and 0 further down log errors on purpose.
    expectErrors = true;
    UI_WorldBegin* intro = OpenIntro();
    engine.Step();
    intro->InitializePanel(2);
    // World ids start at 1 and the pictures at index 0, so world 2 takes worldImages[1].
    EXPECT_EQ(intro->worldImage->sprite(), intro->worldImages[1]);
    EXPECT_EQ(intro->worldIdText->text(), "WORLD 2");
    EXPECT_EQ(intro->worldNameText->text(), "Tar Pits");
    EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0);

    for (int id : {9, 0}) {  // past the eighth world, and before the first
        SCOPED_TRACE(id);
        // Cleared on each pass, so the messages found below belong to this id and not to the one
        // before.
        engine.logs().Clear();
        intro->InitializePanel(id);
        EXPECT_EQ(intro->worldImage->sprite(), intro->worldImages[1]) << "picture kept";
        EXPECT_EQ(intro->worldNameText->text(), "Tar Pits") << "name kept";
        EXPECT_EQ(intro->worldIdText->text(), "WORLD " + std::to_string(id));
        EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "no picture for world"));
        EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "has no world"));
    }
}

class NewLevelsPanelTest : public LevelSceneTest {
protected:
    UI_NewLevelsSoon* Open() {
        GameObject* go = Spawn("Prefabs/UI/Panels/UI_NewLevelsSoon");
        return go ? go->GetComponent<UI_NewLevelsSoon>() : nullptr;
    }
};

TEST_F(NewLevelsPanelTest, InTheMenuItFadesOutAndGoes) {
    LoadLevelScene("MainMenu");
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    int announced = 0;
    LoadingCanvasController::OnSceneChange.Add([&](std::string) { ++announced; });
    // A Ref turns false once its object is destroyed. The panel removes itself during this test,
    // and a plain pointer couldn't show that.
    Ref<UI_NewLevelsSoon> panel = Open();
    engine.Step();
    EXPECT_FLOAT_EQ(panel->mainPanel->alpha(), 0) << "faded in from nothing";
    EXPECT_EQ(panel->MenuButton->transform()->localScale().x, 0);
    engine.StepSeconds(1);
    EXPECT_FLOAT_EQ(panel->mainPanel->alpha(), 1);
    EXPECT_FLOAT_EQ(panel->MenuButton->transform()->localScale().x, 1);

    Tap(panel->MenuButton);
    EXPECT_FALSE(panel->MenuButton->interactable());
    // At 0.35 s the panel is fading but still exists; the next 0.15 s brings the total to 0.5 s,
    // just past its end.
    engine.StepSeconds(0.35);
    ASSERT_TRUE(panel);
    EXPECT_LT(panel->mainPanel->alpha(), 1);
    engine.StepSeconds(0.15);
    EXPECT_FALSE(panel) << "gone 0.45 s after the button";
    // Leaves time for a late scene change, which must not come because the menu is already the
    // active scene.
    engine.StepSeconds(1.5);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(NewLevelsPanelTest, ElsewhereItLoadsTheMenu) {
    LoadLevelScene();
    std::vector<std::string> announced;
    LoadingCanvasController::OnSceneChange.Add(
        [&](std::string scene) { announced.push_back(scene); });
    UI_NewLevelsSoon* panel = Open();
    engine.StepSeconds(1);
    Tap(panel->MenuButton);
    ASSERT_TRUE(engine.StepUntil([] { return SceneManager::GetActiveScene().name == "MainMenu"; }));
    // Comparing the whole list also proves that the change was announced just once.
    EXPECT_EQ(announced, std::vector<std::string>{"MainMenu"});
}

class PanelTextsTest : public LevelSceneTest {};

TEST_F(PanelTextsTest, KillsAndStarsTexts) {
    LoadLevelScene();
    GameObject* go = GameObject::Create("Texts");
    go->AddComponent<RectTransform>();
    GameObject* a = GameObject::Create("A", go->transform());
    GameObject* b = GameObject::Create("B", go->transform());
    auto* kills = go->AddComponent<UI_LosePanel_NotEnoughKills>();
    kills->loseTypeText = a->AddComponent<Text>();
    kills->killCountText = b->AddComponent<Text>();
    // The arguments are kills made, kills needed and the total: 3, 5 and 8 give "NEEDED: 5" and
    // "3/8".
    kills->SetTexts(3, 5, 8);
    EXPECT_EQ(kills->loseTypeText->text(), "NOT ENOUGH KILLS\nNEEDED: 5");
    EXPECT_EQ(kills->killCountText->text(), "3/8");

    auto* stars = go->AddComponent<UI_WinDescription>();
    // Shares the kill counter's text component, so the stars line replaces the "3/8" checked
    // above.
    stars->descriptionText = kills->killCountText;
    stars->SetWinDescription(2);
    EXPECT_EQ(stars->descriptionText->text(), "Stars: 2");
}

}  // namespace
