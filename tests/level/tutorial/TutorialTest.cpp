// Tutorial panels and the grey-out overlay on their real templates, pressed like a finger.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "level/tutorial/TutorialController.h"
#include "level/tutorial/TutorialGreyButton.h"
#include "level/tutorial/TutorialGreyOut.h"
#include "level/tutorial/TutorialPanelAnimations.h"
#include "tests/level/LevelUiTestSupport.h"

namespace {

// Tests of the panel without a grey-out overlay in the scene, which the last test of all depends
// on.
class TutorialPanelTest : public LevelUiTest {};

// The level's start-up waits for the panel it created, by asset reference, to be gone.
struct StartUpWait : public MonoBehaviour {
    bool waiting = false;
    bool done = false;
    // Turns false once the object is destroyed, and that is what ends the wait below.
    Ref<GameObject> panel;
    void Begin(const std::string& address) { StartCoroutine(Wait(address)); }
    // The address is taken by value: the coroutine goes on after Begin has returned, when a
    // reference to the caller's string could be dangling.
    Routine Wait(std::string address) {
        waiting = true;
        auto load = Resources::LoadAssetAsync<Prefab>(address);
        co_await load;
        panel = Instantiate(load->asset());
        while (panel) co_await NextFrame{};
        // The asset is released only after the panel made from it is gone, so it stays loaded for
        // as long as the panel is on screen.
        Resources::Release(load);
        waiting = false;
        done = true;
    }
};

TEST_F(TutorialPanelTest, APanelComesInWaitsForOkGoesOutAndIsGone) {
    auto* startUp = GameObject::Create("StartUp")->AddComponent<StartUpWait>();
    startUp->Begin("Tutorials/Tutorial_Aim");
    // The load is asynchronous, so the panel appears some frames later; a second is the most it
    // may take.
    ASSERT_TRUE(engine.StepUntil([&] { return static_cast<bool>(startUp->panel); }, 1));
    GameObject* panel = startUp->panel.get();
    auto* anims = panel->GetComponent<TutorialPanelAnimations>();
    ASSERT_TRUE(anims) << "on the panel's root, which the level watches";
    Animator* window = anims->panelAnimator.get();
    GameObject* ok = anims->buttonAnimator->gameObject();

    engine.Step();
    EXPECT_EQ(window->GetCurrentAnimatorStateInfo().name, "Spawn");
    EXPECT_FALSE(ok->activeSelf()) << "no OK before the entrance ends";
    // Long enough for the entrance to end, which is what brings in the OK button.
    engine.StepSeconds(0.6);
    ASSERT_TRUE(ok->activeSelf());
    EXPECT_EQ(anims->buttonAnimator->GetCurrentAnimatorStateInfo().name, "Pop");

    // Time alone must not close the panel, so far more of it passes than any of its animations
    // needs.
    engine.StepSeconds(5);
    EXPECT_TRUE(startUp->waiting) << "never pressed: the start-up keeps waiting";
    EXPECT_TRUE(startUp->panel);

    Tap(ok->GetComponent<Button>());
    // Checked without a step in between: the press itself starts the exit and hides OK, so it
    // can't be pressed twice.
    EXPECT_EQ(window->GetCurrentAnimatorStateInfo().name, "Despawn");
    EXPECT_FALSE(ok->activeSelf());
    EXPECT_TRUE(startUp->panel) << "the exit plays first";
    // The panel destroys itself when its exit has played, and only then does the waiting coroutine
    // finish.
    ASSERT_TRUE(engine.StepUntil([&] { return startUp->done; }, 1));
    EXPECT_FALSE(startUp->panel);
    EXPECT_TRUE(Object::FindObjectsOfType<TutorialController>().empty());
}

// The panel once in (kept as tutorial_panel.png under ZQ_SCREENSHOT_DIR): its window over a
// dimmed level, the OK button green.
TEST_F(TutorialPanelTest, ThePanelOnScreen) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The blue of 0.78 is about 199 of 255. The corner is later required to be under 190, which
    // the bare background would fail, so passing means that something darkens it.
    cam->AddComponent<Camera>()->SetBackgroundColor({0.42f, 0.62f, 0.78f, 1});
    GameObject* panel = Spawn("Prefabs/UI/Tutorials/Tutorial_Aim");
    engine.StepSeconds(1);
    // The capture has to be asked for before the step that draws the frame.
    render->CaptureNextFrame();
    engine.Step();
    const FrameImage& frame = render->lastCapture();
    if (const char* dir = std::getenv("ZQ_SCREENSHOT_DIR"))
        frame.SavePng(std::string(dir) + "/tutorial_panel.png");
    // Gives the colour at a fraction fx of the element's width and at half its height.
    auto pixelOf = [&](const std::string& path, float fx) {
        Rect r = panel->transform()->Find(path)->GetComponent<RectTransform>()->worldRect();
        // World y grows upwards while image rows count from the top, so the row is flipped: y 0
        // lands on the last row, height - 1.
        return frame.GetPixel(static_cast<int>(r.x + r.width * fx),
                              frame.height - 1 - static_cast<int>(r.y + r.height / 2));
    };
    Color32 ok = pixelOf("Window/OkButton", 0.15f);
    // Compared with red instead of a fixed colour, so that shading of the button doesn't matter.
    EXPECT_GT(ok.g, ok.r + 60) << "green";
    Color32 window = pixelOf("Window", 0.05f);
    EXPECT_GT(window.r, 220) << "the light window";
    Color32 corner = frame.GetPixel(4, 4);
    EXPECT_LT(corner.b, 190) << "the level under the panel is dimmed";
}

// An overlay of order 10 over a HUD canvas holding the objects to keep visible.
class GreyOutTest : public LevelUiTest {
protected:
    GreyOutTest() {
        greyOut = Spawn("Prefabs/UI/Tutorials/TutorialGreyOut")->GetComponent<TutorialGreyOut>();
        // The orders below are counted from this 10: kept objects get 11, 12 and so on.
        greyOut->canvas->SetSortingOrder(10);
        hud = GameObject::Create("Hud");
        hud->AddComponent<RectTransform>();
        hud->AddComponent<Canvas>();
        hud->AddComponent<GraphicRaycaster>();
        withCanvas = MakeButton("WithCanvas", {-150, 0});
        // This button starts with a canvas of its own at order 5, below the overlay. Plain and
        // Other have none, so the tests cover both an order to restore and a canvas to add and
        // remove.
        auto* own = withCanvas->AddComponent<Canvas>();
        own->SetOverrideSorting(true);
        own->SetSortingOrder(5);
        withCanvas->AddComponent<GraphicRaycaster>();
        plain = MakeButton("Plain", {150, 0});
        other = MakeButton("Other", {0, -250});
        engine.Step();
    }
    GameObject* MakeButton(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name, hud->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({120, 120});
        rt->SetAnchoredPosition(at);
        go->AddComponent<Image>();
        // The name is captured by copy, since the parameter is gone when the click comes. Clicks
        // are collected in order, each followed by a space, as in "Other Plain ".
        go->AddComponent<Button>()->onClick().AddListener([this, name] { clicks += name + " "; });
        return go;
    }
    // Looks at the object alone, so it is null for a button that is merely drawn by the HUD's
    // canvas.
    static Canvas* OwnCanvas(GameObject* go) { return go->GetComponent<Canvas>(); }
    void GreyOut(std::vector<Ref<GameObject>> keep) { greyOut->GreyoutExceptObjects(keep); }
    float OverlayAlpha() const { return greyOut->canvasGroup->alpha(); }

    TutorialGreyOut* greyOut = nullptr;
    GameObject* hud = nullptr;
    GameObject* withCanvas = nullptr;
    GameObject* plain = nullptr;
    GameObject* other = nullptr;
    std::string clicks;
};

TEST_F(GreyOutTest, KeptObjectsRiseAboveTheOverlayInOrderAndComeBackOnRevert) {
    GreyOut({withCanvas, plain});
    EXPECT_EQ(OwnCanvas(withCanvas)->sortingOrder(), 11);
    ASSERT_TRUE(OwnCanvas(plain));
    EXPECT_TRUE(OwnCanvas(plain)->overrideSorting());
    EXPECT_EQ(OwnCanvas(plain)->sortingOrder(), 12);
    EXPECT_TRUE(plain->GetComponent<GraphicRaycaster>()) << "touchable above the overlay";
    // One record for each kept object holds what the revert needs: whether the canvas was there
    // before and, if so, its order. For an added canvas the order is recorded as 0.
    ASSERT_EQ(greyOut->visibleObjects.size(), 2u);
    EXPECT_TRUE(greyOut->visibleObjects[0].hadCanvas);
    EXPECT_EQ(greyOut->visibleObjects[0].canvasOrder, 5);
    EXPECT_FALSE(greyOut->visibleObjects[1].hadCanvas);
    EXPECT_EQ(greyOut->visibleObjects[1].canvasOrder, 0);
    EXPECT_TRUE(greyOut->canvasGroup->blocksRaycasts());
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1) << "faded in over half a second";

    // The order, the blocking of touches and the records change at once. The added canvas and
    // raycaster go with the next step, and the fade takes about half a second more.
    greyOut->RevertOrderInLayer();
    EXPECT_EQ(OwnCanvas(withCanvas)->sortingOrder(), 5);
    EXPECT_FALSE(greyOut->canvasGroup->blocksRaycasts());
    EXPECT_TRUE(greyOut->visibleObjects.empty());
    engine.Step();
    EXPECT_FALSE(OwnCanvas(plain)) << "the added canvas is gone";
    EXPECT_FALSE(plain->GetComponent<GraphicRaycaster>());
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
}

TEST_F(GreyOutTest, AnObjectDestroyedBeforeTheRevertIsSkipped) {
    // The object to be destroyed is first in the list, so the revert has to get past its dead
    // reference to restore the second one.
    GreyOut({plain, withCanvas});
    Object::Destroy(plain);
    engine.Step();
    greyOut->RevertOrderInLayer();
    engine.Step();
    EXPECT_EQ(OwnCanvas(withCanvas)->sortingOrder(), 5);
}

TEST_F(GreyOutTest, ANewGreyOutFirstUndoesTheLast) {
    GreyOut({withCanvas, plain});
    GreyOut({other});
    // Back to 5 with no revert called. If the second grey-out had skipped the undo, the raised
    // order of 11 would have stayed and the old order would be lost.
    EXPECT_EQ(OwnCanvas(withCanvas)->sortingOrder(), 5);
    EXPECT_EQ(OwnCanvas(other)->sortingOrder(), 11);
    engine.Step();
    EXPECT_FALSE(OwnCanvas(plain));
    ASSERT_EQ(greyOut->visibleObjects.size(), 1u);

    // The same object kept twice running gets a canvas of its own again, not the one on its way
    // out.
    GreyOut({other});
    engine.Step();
    ASSERT_TRUE(OwnCanvas(other));
    EXPECT_EQ(OwnCanvas(other)->sortingOrder(), 11);
    EXPECT_TRUE(other->GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(greyOut->visibleObjects[0].hadCanvas);
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1);
}

TEST_F(GreyOutTest, TouchesReachOnlyTheKeptObjectsWhileGreyedOut) {
    auto* button = GameObject::Create("Step")->AddComponent<TutorialGreyButton>();
    button->visibleGameObjects = {plain};
    engine.Step();
    // The reference was never set by hand: the button found the overlay in the scene by itself.
    ASSERT_EQ(button->tutorialGreyOut.get(), greyOut);

    button->GreyOutObjects();
    engine.StepSeconds(0.6);
    Tap(other->GetComponent<Button>());
    // Having its own canvas doesn't help here, because order 5 is still under the overlay's 10 and
    // the touch is stopped.
    Tap(withCanvas->GetComponent<Button>());
    Tap(plain->GetComponent<Button>());
    EXPECT_EQ(clicks, "Plain ");

    clicks.clear();
    button->RevertGreyOut();
    // Gives the overlay time to fade out, after which the buttons it covered take touches again.
    engine.StepSeconds(0.6);
    Tap(other->GetComponent<Button>());
    Tap(plain->GetComponent<Button>());
    EXPECT_EQ(clicks, "Other Plain ");
}

TEST_F(TutorialPanelTest, WithoutAnOverlayTheGreyButtonsDoNothing) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<RectTransform>();
    // There is no overlay for the button to find, so both calls have to cope with an empty
    // reference and leave the kept object without a canvas.
    auto* button = GameObject::Create("Step")->AddComponent<TutorialGreyButton>();
    button->visibleGameObjects = {kept};
    engine.Step();
    EXPECT_FALSE(button->tutorialGreyOut);
    button->GreyOutObjects();
    button->RevertGreyOut();
    engine.Step();
    EXPECT_FALSE(kept->GetComponent<Canvas>());
}

}  // namespace
