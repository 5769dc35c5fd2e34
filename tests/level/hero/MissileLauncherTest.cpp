// The missile launcher in its sandbox level: the real hero, missile and on-screen stick, pressed
// through the event system like a finger.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/projectiles/TargetedMissile.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/hero/ProjectileShooter.h"
#include "platform/joystick/OnScreenJoystick.h"
#include "tests/support/LevelWorld.h"

namespace {

// Each test loads the scene afresh and keeps raw pointers to the launcher and the stick found in
// it, beside a button the fixture adds itself. The counters search the world again at every call,
// so they follow missiles and effects as these come and go. Nothing here loads a missile directly;
// the launcher does that as the world steps, and the tests only press, step and count.
class MissileLauncherTest : public ::testing::Test {
protected:
    MissileLauncherTest() {
        // The scene has to be loaded first, since both searches below look through it. ASSERT
        // macros cannot be used in a constructor, so a failed load is only recorded here and the
        // test body still runs.
        EXPECT_TRUE(world.LoadScene("MissileSandbox"));
        launcher = Object::FindObjectOfType<ProjectileShooter>();
        stick = Object::FindObjectOfType<OnScreenJoystick>();
        hudButton = MakeHudButton();
    }

    // A button in the top corner of the level's canvas, as the HUD's menu button stands.
    GameObject* MakeHudButton() {
        GameObject* button =
            GameObject::Create("MenuButton", GameObject::Find("Canvas")->transform());
        auto* rect = button->AddComponent<RectTransform>();
        // Both anchors and the pivot sit on the canvas's top right corner, so the size delta is
        // the full size: the button reaches 180 units left and down, and its centre lies 90 units
        // in from each edge.
        rect->SetAnchorMin({1, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({1, 1});
        rect->SetSizeDelta({180, 180});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        return button;
    }
    static Vector2 CenterOf(GameObject* element) {
        Rect r = element->GetComponent<RectTransform>()->worldRect();
        return r.center();
    }
    static std::vector<TargetedMissile*> Missiles() {
        return Object::FindObjectsOfType<TargetedMissile>();
    }
    // A waiting missile hangs on the launcher's origin point and has not been set off; each match
    // adds 1.
    int Waiting() const {
        int n = 0;
        for (TargetedMissile* m : Missiles())
            n += m->transform()->parent() == launcher->ProjectileOriginPoint.get() && !m->setOff;
        return n;
    }
    static int Launches() {
        int n = 0;
        // Effects are found by the name of their clone, so one counts for as long as it exists.
        for (Transform* t : Object::FindObjectsOfType<Transform>())
            n += t->gameObject()->name() == "LaunchPuff(Clone)";
        return n;
    }
    static int Flying() {
        int n = 0;
        for (TargetedMissile* m : Missiles()) n += m->setOff && !m->transform()->parent();
        return n;
    }

    LevelWorld world;
    ProjectileShooter* launcher = nullptr;
    OnScreenJoystick* stick = nullptr;
    GameObject* hudButton = nullptr;
};

struct LauncherFrame {
    const char* what;
    std::function<void()> act;
    int waiting;
    int flying;
    int launches;  // launch effects so far; each lasts 2 s, longer than this whole table
};

TEST_F(MissileLauncherTest, LoadsFiresAndReloadsFrameByFrame) {
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(stick, nullptr);
    auto step = [this] { world.t.Step(); };
    auto pressStick = [this] { world.pointer.PressScreen(CenterOf(stick->gameObject())); };
    auto releaseStick = [this] { world.pointer.ReleaseScreen(CenterOf(stick->gameObject())); };
    auto pressButton = [this] { world.pointer.PressScreen(CenterOf(hudButton)); };
    auto releaseButton = [this] { world.pointer.ReleaseScreen(CenterOf(hudButton)); };
    // Ends the flight by hand and then steps once, so the checks see the frame in which the
    // missile is gone and the next one is not loaded yet.
    auto destroyFlying = [this] {
        for (TargetedMissile* m : Missiles()) {
            if (m->setOff) Object::Destroy(m->gameObject());
        }
        world.t.Step();
    };
    // Returns the action instead of running it, so the switch happens when its row is reached and
    // not while the table is being built.
    auto input = [this](bool on) {
        return [this, on] {
            GameActions::OnInputEnableChanged.Rise(on);
            world.t.Step();
        };
    };
    // The rows share one world and build on each other, so their order matters. In the first
    // flight the press turns 1, 0, 0 into 0, 1, 1, destroying the missile gives 0, 0, 1, and only
    // the step after that gives 1, 0, 1.
    const std::vector<LauncherFrame> frames = {
        {"a missile waits from the first frame", step, 1, 0, 0},
        {"a press on the stick sets it off", pressStick, 0, 1, 1},
        {"the release lets the stick go", releaseStick, 0, 1, 1},
        {"a press while it flies does nothing", pressStick, 0, 1, 1},
        {"", releaseStick, 0, 1, 1},
        {"the frame it goes, none is loaded", destroyFlying, 0, 0, 1},
        {"the next frame the next one waits", step, 1, 0, 1},
        {"a HUD button sets it off too", pressButton, 0, 1, 2},
        {"", releaseButton, 0, 1, 2},
        {"input off", input(false), 0, 1, 2},
        {"gone while input is off", destroyFlying, 0, 0, 2},
        {"none is loaded while input is off", step, 0, 0, 2},
        {"a press while input is off loads nothing", pressStick, 0, 0, 2},
        {"", releaseStick, 0, 0, 2},
        {"input back on loads one", input(true), 1, 0, 2},
        {"a press on the level itself does nothing",
         [this] {
             world.pointer.Press({0, 0});
             world.pointer.Release({0, 0});
         },
         1, 0, 2},
    };
    for (const LauncherFrame& f : frames) {
        f.act();
        EXPECT_EQ(Waiting(), f.waiting) << f.what;
        EXPECT_EQ(Flying(), f.flying) << f.what;
        // Catches a missile in neither state, such as one set off but still attached, which both
        // counters would miss.
        EXPECT_EQ(static_cast<int>(Missiles().size()), f.waiting + f.flying) << f.what;
        EXPECT_EQ(Launches(), f.launches) << f.what;
    }
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 0) << world.t.logs().Dump();
}

// The stick steers the missile it set off; let go, the missile flies on as it was.
TEST_F(MissileLauncherTest, TheStickSteersTheMissileItSetOff) {
    // The first step loads the missile that the press then sets off.
    world.t.Step();
    Vector2 center = CenterOf(stick->gameObject());
    world.pointer.PressScreen(center);
    TargetedMissile* missile = Missiles().at(0);
    EXPECT_TRUE(missile->MissleRB->simulated());
    EXPECT_EQ(missile->MissleRB->velocity(), Vector2{}) << "a centred stick gives no direction";
    // An offset of (40, 0) from the centre has to become a velocity of (10, 0) after one step, and
    // (0, 40) further down an upward 10.
    world.pointer.MoveScreen(center + Vector2{40, 0});
    world.t.Step();
    EXPECT_GT(stick->Horizontal(), 0.5f);
    EXPECT_EQ(stick->Vertical(), 0);
    EXPECT_NEAR(missile->MissleRB->velocity().x, 10, 1e-3f);
    EXPECT_NEAR(missile->MissleRB->velocity().y, 0, 1e-3f);
    world.pointer.MoveScreen(center + Vector2{0, 40});
    world.t.Step();
    EXPECT_NEAR(missile->MissleRB->velocity().y, 10, 1e-3f);
    world.pointer.ReleaseScreen(center + Vector2{0, 40});
    EXPECT_EQ(stick->Direction(), Vector2{});
    // The stick already reads zero, yet five more steps must leave the velocity alone. The narrow
    // tolerance would also show any slowing or pull of gravity.
    world.t.Step(5);
    EXPECT_NEAR(missile->MissleRB->velocity().y, 10, 1e-3f) << "it keeps its last direction";
}

}  // namespace
