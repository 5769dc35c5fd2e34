// The on-screen stick in the launcher's sandbox level, pressed and dragged through the event
// system like a finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "platform/joystick/OnScreenJoystick.h"
#include "tests/support/LevelWorld.h"

namespace {

// The world is built before the constructor body runs, so the scene loads into a ready engine and
// the stick is looked up only afterwards. Its rectangle is measured once, so centre and radius
// hold only while the layout stays put.
class OnScreenJoystickTest : public ::testing::Test {
protected:
    OnScreenJoystickTest() {
        EXPECT_TRUE(world.LoadScene("MissileSandbox"));
        stick = Object::FindObjectOfType<OnScreenJoystick>();
        Rect r = stick->GetComponent<RectTransform>()->worldRect();
        center = r.center();
        radius = r.width / 2;
    }
    Vector2 HandleOffset() const {
        Vector3 h = stick->handle->transform()->position();
        return Vector2{h.x, h.y} - center;
    }

    LevelWorld world;
    OnScreenJoystick* stick = nullptr;
    Vector2 center;
    float radius = 0;
};

struct DragCase {
    const char* name;
    Vector2 offset;  // from the centre, in radii
    Vector2 value;
};

class OnScreenJoystickDragTest : public OnScreenJoystickTest,
                                 public ::testing::WithParamInterface<DragCase> {};

TEST_P(OnScreenJoystickDragTest, ReadsTheFingersOffsetInRadii) {
    const DragCase& c = GetParam();
    world.pointer.PressScreen(center);
    EXPECT_TRUE(stick->IsHeld());
    // Scaling by the measured radius keeps the cases independent of screen size. The offset {3, 4}
    // lands five radii out, and dividing by that length gives the expected {0.6, 0.8}.
    world.pointer.MoveScreen(center + c.offset * radius);
    EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-3f);
    // The handle follows within its range of 0.6 radii.
    Vector2 handle = HandleOffset() / radius;
    // A value of 0.5 puts the handle 0.3 radii from the centre.
    EXPECT_NEAR(handle.x, c.value.x * 0.6f, 0.01f);
    EXPECT_NEAR(handle.y, c.value.y * 0.6f, 0.01f);

    world.pointer.ReleaseScreen(center + c.offset * radius);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2{});
    // Unlike the checks above, this tolerance is an absolute distance, not a share of the radius.
    EXPECT_LT(HandleOffset().magnitude(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnScreenJoystickDragTest,
    ::testing::Values(DragCase{"HalfwayRight", {0.5f, 0}, {0.5f, 0}},
                      DragCase{"Down", {0, -0.8f}, {0, -0.8f}},
                      DragCase{"BeyondTheRimKeepsTheDirection", {3, 4}, {0.6f, 0.8f}},
                      DragCase{"InsideTheDeadZone", {0.05f, 0.05f}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnScreenJoystickTest, ADragStartedElsewhereMovesNothing) {
    // The press lands about 3.9 radii from the centre, so the later moves cross the stick with a
    // finger that never went down on it.
    world.pointer.PressScreen(center + Vector2{radius * 2.5f, radius * 3});
    world.pointer.MoveScreen(center);
    world.pointer.MoveScreen(center + Vector2{radius * 0.5f, 0});
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2{});
}

TEST_F(OnScreenJoystickTest, SwitchedOffItLetsGo) {
    world.pointer.PressScreen(center);
    world.pointer.MoveScreen(center + Vector2{radius * 0.5f, 0});
    // No release is injected, so the finger is still down here and only the switch-off can clear
    // the hold and the direction.
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2{});
}

}  // namespace
