// Presses while the device reports no network, in the aiming sandbox scene with its
// no-internet popup and its gun hero.
#include <gtest/gtest.h>

#include "content/projectiles/BulletBehaviour.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GameActions.h"
#include "level/input/DirectionInput.h"
#include "level/input/ThrowingInput.h"
#include "services/popups/UI_NoInternetPanel.h"
#include "tests/level/input/AimRecorder.h"
#include "tests/support/LevelWorld.h"

namespace {

// Checks that a press made offline opens the no-internet popup instead of starting an aim, for the
// scene's pointing input and an added drag input together. Both inputs hear the same pointer, and
// a recorder on each shows what got through. The popup's state is read from its panel's scale and
// its button. Further tests cover a missing popup, presses over the UI and a network lost in
// mid-aim.
class OfflineGateTest : public ::testing::Test {
protected:
    OfflineGateTest() {
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return and cannot be used
        // in a constructor.
        EXPECT_TRUE(world.LoadScene("AimSandbox")) << world.t.logs().Dump();
        popup = Object::FindObjectOfType<UI_NoInternetPanel>();
        pointing = Object::FindObjectOfType<DirectionInput>();
        TypeRegistry::Instance().Register<AimRecorder>("Tests.AimRecorder");
        pointingHeard = GameObject::Create("PointingListener")->AddComponent<AimRecorder>();
        // The scene's input was there before this recorder, so it is registered by hand. The drag
        // hero below gets its recorder first and its input gathers it.
        pointing->Register(pointingHeard);

        GameObject* dragHero = GameObject::Create("DragHero");
        dragHeard = dragHero->AddComponent<AimRecorder>();
        drag = dragHero->AddComponent<ThrowingInput>();
        drag->inputSize = {2, 5};
        GameActions::OnInput.Add(countInput);
    }
    ~OfflineGateTest() override { GameActions::OnInput.Remove(countInput); }

    // 0 when closed and 1 when fully open; values between show the popup still growing or
    // shrinking.
    float PopupScale() const { return popup->panel->transform()->localScale().x; }

    // A button of the level's UI in the top right corner of the screen.
    Vector2 AddCornerButton() {
        GameObject* canvas = GameObject::Find("Canvas");
        GameObject* button = GameObject::Create("PauseButton", canvas->transform());
        auto* rect = button->AddComponent<RectTransform>();
        // Both anchors sit on the top right corner, so the anchored position counts from there and
        // negative values lead into the screen.
        rect->SetAnchorMin({1, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({-100, -100});
        rect->SetSizeDelta({150, 150});
        button->AddComponent<Image>();
        world.t.Step();
        // 100 reference pixels are 50 screen pixels at 540 x 960.
        return {540 - 50, 960 - 50};
    }

    LevelWorld world;
    UI_NoInternetPanel* popup = nullptr;
    DirectionInput* pointing = nullptr;
    ThrowingInput* drag = nullptr;
    AimRecorder* pointingHeard = nullptr;
    AimRecorder* dragHeard = nullptr;
    int onInputs = 0;
    Delegate<> countInput{[this] { ++onInputs; }};
};

TEST_F(OfflineGateTest, OfflineAPressOpensThePopupAndStartsNoAim) {
    ASSERT_TRUE(popup);
    // The popup's button starts dead, comes alive with the opened popup and goes dead again on
    // closing.
    EXPECT_FALSE(popup->btn->interactable());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    world.pointer.Press({2, 3});
    // Long enough for the popup to finish opening, with the finger still down. The closing waits
    // use the same time.
    world.t.StepSeconds(0.6);
    world.pointer.Release({2, 3});

    EXPECT_EQ(pointingHeard->Kinds(), "");
    EXPECT_EQ(dragHeard->Kinds(), "");
    EXPECT_EQ(onInputs, 0);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
    EXPECT_FLOAT_EQ(PopupScale(), 1);
    EXPECT_TRUE(popup->btn->interactable());

    // A second press while open changes nothing visible.
    world.pointer.Press({2, 3});
    world.t.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(PopupScale(), 1);

    // Called directly, so the closing is tested without depending on a click landing on the
    // button.
    popup->ClosePanel();
    world.t.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(PopupScale(), 0);
    EXPECT_FALSE(popup->btn->interactable());
}

TEST_F(OfflineGateTest, ClosingThePopupWhileItOpensShrinksItFromTheSizeReached) {
    popup->ShowPanel();
    world.t.StepSeconds(0.1);
    float reached = PopupScale();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    popup->ClosePanel();
    // Two frames are enough to tell the cases apart: a shrink that restarted from full size would
    // still be near 1, above the size reached.
    world.t.Step(2);
    EXPECT_LT(PopupScale(), reached);
    world.t.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(PopupScale(), 0);
}

TEST_F(OfflineGateTest, OfflineWithoutAPopupThePressIsLoggedAndStartsNoAim) {
    Object::Destroy(popup->gameObject());
    world.t.Step();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // Cleared after the scene is loaded and the popup destroyed, so that the warning found below
    // comes from the press.
    world.t.logs().Clear();
    world.pointer.Press({2, 3});
    world.pointer.Release({2, 3});
    EXPECT_EQ(pointingHeard->Kinds(), "");
    EXPECT_EQ(dragHeard->Kinds(), "");
    EXPECT_EQ(onInputs, 0);
    EXPECT_TRUE(world.t.logs().Contains(LogLevel::Warning, "offline")) << world.t.logs().Dump();
}

TEST_F(OfflineGateTest, APressOverTheUiNeitherAimsNorOpensThePopup) {
    Vector2 corner = AddCornerButton();
    // The offline round matters most: there the press would open the popup if the network were
    // looked at before the UI.
    for (NetworkReachability net :
         {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::NotReachable}) {
        Application::SetInternetReachability(net);
        // Takes screen pixels, unlike Press, which takes world points.
        world.pointer.PressScreen(corner);
        world.t.StepSeconds(0.6);
        world.pointer.ReleaseScreen(corner);
    }
    EXPECT_EQ(pointingHeard->Kinds(), "");
    EXPECT_EQ(dragHeard->Kinds(), "");
    EXPECT_EQ(onInputs, 0);
    EXPECT_FLOAT_EQ(PopupScale(), 0);
}

// The network is looked at when a press begins, not while it lasts. The pointing input sends an
// update before its end on the release frame, and the drag input only the end, hence BUE against
// BE. The shot goes off as usual.
TEST_F(OfflineGateTest, AnAimUnderWayCarriesOnWhenTheNetworkDrops) {
    world.pointer.Press({2, 3});
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    world.pointer.Release({2, 3});
    EXPECT_EQ(pointingHeard->Kinds(), "BUE");
    EXPECT_EQ(dragHeard->Kinds(), "BE");
    EXPECT_EQ(onInputs, 1);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 1);
    EXPECT_FLOAT_EQ(PopupScale(), 0);
}

}  // namespace
