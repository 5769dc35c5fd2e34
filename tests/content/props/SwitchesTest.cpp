// Levers, pillars, platforms and buttons on their templates, switched by real bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/props/ButtonBehaviour.h"
#include "content/props/Lever.h"
#include "content/props/PillarBehaviour.h"
#include "content/props/PinnedPhysicalObject.h"
#include "content/props/PlatformBehaviour.h"
#include "content/props/TimedButton.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/GameActions.h"
#include "tests/content/props/PropsTestWorld.h"

namespace {

// Operates levers, pillars, platforms, a hinged plank and buttons, and checks their timing and how
// often they report a change. Staged builds each prop from its template with its settings written
// before it wakes; the tests then shoot balls at it or call its methods and step the clock.
// Results are read from event listeners, played clips, sprite and collider sizes and transforms.
// Many of the checks are about input that arrives while a prop is still moving, which it must
// ignore.
class LeverTest : public PropsTestWorld {
protected:
    // The listeners are added after waking and before any flip. They write to the fixture's
    // members, so a test should make only one lever or the records of two would mix.
    Lever* MakeLever(float toggleTime = 0.25f) {
        Lever* lever = Staged<Lever>("Prefabs/Props/Lever", {0, 0},
                                     [&](Lever& l) { l.toggleTime = toggleTime; });
        lever->OnPressed.AddListener([this] { events.push_back("pressed"); });
        lever->OnUnpressed.AddListener([this] { events.push_back("unpressed"); });
        GameActions::OnLeverSwitched.Add([this] { ++switched; });
        return lever;
    }
    // Kept in the order fired, so a test can check the sequence as well as the count.
    std::vector<std::string> events;
    // Counts the global action, which is separate from the lever's own two events.
    int switched = 0;
};

TEST_F(LeverTest, ABulletAndACrateInOneSwingFlipItOnce) {
    Lever* lever = MakeLever();
    // The bullet covers its 1 unit in 0.04 s and the crate, from the other side, in 0.05 s. Both
    // arrive well inside the 0.25 s swing, and so do the 8 steps (0.16 s), so the second hit has
    // to be ignored.
    Ball("Bullet", {-1, 0.4f}, {25, 0});
    Ball("DynamicPhysicalObject", {1, 0.4f}, {-20, 0}, 0.2f);
    Steps(8);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed"}));
    EXPECT_TRUE(lever->isPressed);
    EXPECT_EQ(Played("lever_on"), 1);
}

TEST_F(LeverTest, ThreeFlipsFireBothWaysAndTellTheAchievementsOnce) {
    Lever* lever = MakeLever();
    for (int i = 0; i < 3; ++i) {
        lever->ToggleLever();
        lever->ToggleLever();  // during the swing: ignored
        // 0.3 s, enough for the 0.25 s swing to end so that the next flip counts.
        Steps(15);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "unpressed", "pressed"}));
    // Three flips, but the global action fires only for the first.
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(Played("lever_on"), 2);
    EXPECT_EQ(Played("lever_off"), 1);
    // An odd number of flips leaves the handle at its pressed angle.
    EXPECT_NEAR(lever->handleTransform->localEulerAngles().z, -35, 1e-3f);
}

TEST_F(LeverTest, TheHandleSwingsOverTheToggleTime) {
    Lever* lever = MakeLever(0.2f);
    lever->ToggleLever();
    Steps(5);  // 0.1 s: half way
    EXPECT_NEAR(lever->handleTransform->localEulerAngles().z, 0, 4);
    EXPECT_FALSE(lever->canBePressed);
    // Eleven steps in all, 0.22 s, which is just past the toggle time of 0.2 s.
    Steps(6);
    EXPECT_TRUE(lever->canBePressed);
    EXPECT_NEAR(lever->handleTransform->localEulerAngles().z, -35, 1e-3f);
}

TEST_F(LeverTest, WithNoToggleTimeItSwingsInAboutAFrame) {
    Lever* lever = MakeLever(0);
    // A toggle time of zero is replaced by a tiny positive one, so the swing still has a length
    // and ends within the two steps below.
    EXPECT_FLOAT_EQ(lever->toggleTime, 0.0001f);
    lever->ToggleLever();
    Steps(2);
    EXPECT_TRUE(lever->canBePressed);
    EXPECT_NEAR(lever->handleTransform->localEulerAngles().z, -35, 1e-3f);
}

TEST_F(LeverTest, AWeaponPassesThroughWithoutFlippingIt) {
    Lever* lever = MakeLever();
    Ball("Weapon", {-1, 0.4f}, {20, 0});
    // At 20 units a second the ball reaches the lever after 0.05 s, so 0.2 s leaves ample time for
    // a flip that must not happen.
    Steps(10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(lever->isPressed);
}

// Heights of the pillar (base 2.4, size 1) over time, in its three ways of moving.
struct PillarCase {
    std::string name;
    // enableOnStart raises the pillar from the beginning, buttonAction makes it wait for
    // ActivatePillar, and oneTimeUse limits it to one move after its first wait and one for each
    // activation.
    bool enableOnStart, buttonAction, oneTimeUse;
    float activateAt;                              // seconds; < 0 never
    // In ascending time, since the clock only runs forward. The last entry must lie after
    // activateAt, or the activation is never reached.
    std::vector<std::pair<float, float>> heights;  // (seconds, height)
};

void PrintTo(const PillarCase& c, std::ostream* os) {
    *os << c.name;
}

class PillarCycleTest : public PropsTestWorld, public ::testing::WithParamInterface<PillarCase> {};

TEST_P(PillarCycleTest, RisesAndFallsOnItsTimers) {
    const PillarCase& c = GetParam();
    PillarBehaviour* pillar =
        Staged<PillarBehaviour>("Prefabs/Props/Pillar", {0, 0}, [&](PillarBehaviour& p) {
            p.enableOnStart = c.enableOnStart;
            p.buttonAction = c.buttonAction;
            p.oneTimeUse = c.oneTimeUse;
        });
    bool activated = false;
    for (auto [time, height] : c.heights) {
        // The small margin keeps rounding in the summed clock, or in the float times, from adding
        // a step.
        while (t.clock().Now() < time - 1e-6) {
            // Checked before each step, so the activation falls on its own time even between two
            // listed heights.
            if (!activated && c.activateAt >= 0 && t.clock().Now() >= c.activateAt - 1e-6) {
                pillar->ActivatePillar();
                activated = true;
            }
            Steps(1);
        }
        // The pillar moves 1.2 units in half a second, about 0.048 a step, so the tolerance allows
        // for roughly one step.
        EXPECT_NEAR(pillar->PillarSR->size().y, height, 0.06f) << "at " << time << " s";
        auto* box = pillar->GetComponent<BoxCollider2D>();
        // The collider has to follow the picture at every height, or shots would hit empty air or
        // pass through stone.
        EXPECT_NEAR(box->size().y, pillar->PillarSR->size().y, 1e-4f);
        // Half the height as offset keeps the foot in place: a box of 4.8 sits at 2.4 and reaches
        // down to 0.
        EXPECT_NEAR(box->offset().y, box->size().y / 2, 1e-4f);  // the pivot is at its foot
    }
}

// The ordinary pillar rises in the first second, stands until about 4 s, falls, and is up again at
// 9.5 s. The one raised at start falls when activated at 6 s and later rises by itself. The
// one-time pillar waits about 3 s, rises, and falls only when activated at 9 s; at 16 s it is
// still down.
INSTANTIATE_TEST_SUITE_P(
    Cycles, PillarCycleTest,
    ::testing::Values(
        PillarCase{
            "OrdinaryKeepsMoving",
            false,
            false,
            false,
            -1,
            {{0.5f, 3.6f}, {1.1f, 4.8f}, {4, 4.8f}, {4.6f, 3.5f}, {5.2f, 2.4f}, {9.5f, 4.8f}}},
        PillarCase{"RaisedAtStartStaysUntilActivated",
                   true,
                   true,
                   false,
                   6,
                   {{0.1f, 4.8f}, {5.9f, 4.8f}, {6.5f, 3.6f}, {7.1f, 2.4f}, {11.5f, 4.8f}}},
        PillarCase{"ButtonActionStandsUntilActivated",
                   false,
                   true,
                   false,
                   2,
                   {{1.9f, 2.4f}, {2.5f, 3.6f}, {3.1f, 4.8f}}},
        PillarCase{"OneTimeUseMovesOnceAfterItsFirstWaitAndOncePerActivation",
                   false,
                   false,
                   true,
                   9,
                   {{2.9f, 2.4f},
                    {3.5f, 3.6f},
                    {4.1f, 4.8f},
                    {8.9f, 4.8f},
                    {9.5f, 3.6f},
                    {10.1f, 2.4f},
                    {16, 2.4f}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PropsTestWorld, ARaisedPillarBlocksAndALoweredOneDoesNot) {
    PillarBehaviour* pillar =
        Staged<PillarBehaviour>("Prefabs/Props/Pillar", {0, 0}, [](PillarBehaviour& p) {
            p.enableOnStart = true;
            p.buttonAction = true;
        });
    Steps(1);
    EXPECT_NEAR(pillar->PillarSR->size().y, 4.8f, 1e-4f);
    // The ray at height 4 passes above a lowered pillar (2.4) but hits a raised one (4.8). The ray
    // at height 2 hits in both states, which shows that the pillar is still there.
    EXPECT_TRUE(Physics2D::Raycast({-3, 4}, {1, 0}, 6));
    EXPECT_TRUE(Physics2D::Raycast({-3, 2}, {1, 0}, 6));
    pillar->ActivatePillar();
    // A little more than the second the pillar needs to move.
    t.StepSeconds(1.2);
    EXPECT_FALSE(Physics2D::Raycast({-3, 4}, {1, 0}, 6));
    EXPECT_TRUE(Physics2D::Raycast({-3, 2}, {1, 0}, 6));
}

TEST_F(PropsTestWorld, APillarWithNoMovingTimeMovesAtOnce) {
    PillarBehaviour* pillar =
        Staged<PillarBehaviour>("Prefabs/Props/Pillar", {0, 0}, [](PillarBehaviour& p) {
            // With no time to divide the movement over, the pillar must jump to its full height.
            p.movingTime = 0;
            p.buttonAction = true;
        });
    Steps(1);
    pillar->ActivatePillar();
    Steps(2);
    EXPECT_FLOAT_EQ(pillar->PillarSR->size().y, 4.8f);
    EXPECT_TRUE(pillar->isActive);
}

class PlatformTest : public PropsTestWorld {
protected:
    PlatformBehaviour* MakePlatform(bool single, bool allowMovement = true) {
        return Staged<PlatformBehaviour>("Prefabs/Props/Platform", {0, 0},
                                         [&](PlatformBehaviour& p) {
                                             p.SingleAction = single;
                                             p.AllowMovement = allowMovement;
                                             // Half of the travel: the platform goes twice this
                                             // far, from x = 0 to x = 3.
                                             p.Distance = 1.5f;
                                             // The movement runs along +x, so x alone describes
                                             // it.
                                             p.Angle = 0;
                                             p.movementSpeed = 1;  // 2 units a second
                                         });
    }
    // Reads the moving part, not the object that holds the component.
    float X(PlatformBehaviour* p) { return p->platform->position().x; }
};

TEST_F(PlatformTest, TravelsBackAndForthTwiceItsDistanceWithItsRailInTheMiddle) {
    PlatformBehaviour* p = MakePlatform(false);
    auto* rail = p->rail->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(rail->size().x, 3, 1e-4f);
    // The rail is 3 long and centred on 1.5, so it covers the path from 0 to 3.
    EXPECT_NEAR(p->rail->position().x, 1.5f, 1e-4f);
    float lo = 0, hi = 0;
    bool cameBack = false;
    // 4 s. One way takes 1.5 s at 2 units a second, so there is time for a full round trip.
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        lo = std::min(lo, X(p));
        hi = std::max(hi, X(p));
        // Being near the start counts only after the far end was reached, since the platform also
        // begins there.
        if (hi > 2.9f && X(p) < 0.1f) cameBack = true;
    }
    EXPECT_NEAR(hi, 3, 0.06f);
    EXPECT_NEAR(lo, 0, 0.06f);
    EXPECT_TRUE(cameBack);
}

TEST_F(PlatformTest, ASingleActionPlatformMakesOneTripWhenAskedAndThenStays) {
    PlatformBehaviour* p = MakePlatform(true);
    // Nothing may move before the action is asked for.
    t.StepSeconds(1);
    EXPECT_NEAR(X(p), 0, 1e-4f);
    p->PerformSingleAction();
    // The trip takes 1.5 s; the remaining second shows that it doesn't turn back.
    t.StepSeconds(2.5);
    EXPECT_NEAR(X(p), 3, 0.06f);
    const float end = X(p);
    // A second request must not start another trip.
    p->PerformSingleAction();
    t.StepSeconds(1);
    EXPECT_NEAR(X(p), end, 1e-3f);
}

TEST_F(PlatformTest, WithoutMovementItsRailHasNoLengthAndItStays) {
    PlatformBehaviour* p = MakePlatform(false, false);
    EXPECT_NEAR(p->rail->gameObject()->GetComponent<SpriteRenderer>()->size().x, 0, 1e-5f);
    t.StepSeconds(2);
    EXPECT_NEAR(X(p), 0, 1e-4f);
}

TEST_F(PropsTestWorld, AHingedPlankTurnsAtTheMotorSpeedContentSets) {
    // A null tweak is skipped by Staged, so the template keeps its own settings.
    auto* pinned = Staged<PinnedPhysicalObject>("Prefabs/Props/PinnedPlank", {0, 0}, nullptr);
    auto* body = pinned->GetComponent<Rigidbody2D>();
    // Without gravity the weight of the plank can't speed up or slow down the turn, and the motor
    // alone sets its speed.
    body->SetGravityScale(0);
    pinned->SetMotorSpeed(90);
    t.StepSeconds(1);
    EXPECT_TRUE(pinned->joint->useMotor());
    EXPECT_FLOAT_EQ(pinned->joint->motor().maxMotorTorque, 500);
    EXPECT_NEAR(body->angularVelocity(), 90, 1);
}

class ButtonTest : public PropsTestWorld {};

TEST_F(ButtonTest, APressedButtonIgnoresTheSecondShotAndTellsOnce) {
    auto* button = Staged<ButtonBehaviour>("Prefabs/Props/Button", {0, 0}, nullptr);
    // linked counts the button's own event and announced the global one; each must fire once.
    int linked = 0, announced = 0;
    button->linkedAction.AddListener([&] { ++linked; });
    GameActions::OnButtonPropPressed.Add([&] { ++announced; });
    // Taken before the shot, because the check below is relative to where the template puts the
    // button.
    const Vector3 before = button->transform()->localPosition();
    Ball("Bullet", {0, 1}, {0, -25});
    Steps(10);
    EXPECT_TRUE(button->pressed);
    // The press disables the collider, so the second bullet has nothing to hit. PressButton is
    // also called directly, to show that the pressed state itself blocks a repeat.
    EXPECT_FALSE(button->collider->enabled());
    EXPECT_NEAR(button->transform()->localPosition().y, before.y - 0.08f, 1e-4f);
    EXPECT_EQ(button->buttonSprite->sprite(), button->pressedSprite);
    Ball("Bullet", {0, 1}, {0, -25});
    button->PressButton();
    Steps(10);
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Played("button"), 1);
}

TEST_F(ButtonTest, ATimedButtonSpringsBackAfterItsCountdownAndArrowReturn) {
    auto* button = Staged<TimedButton>("Prefabs/Props/TimedButton", {0, 0}, nullptr);
    int pressed = 0;
    // Negative until the event fires, so it serves as the flag for the wait below as well as the
    // time.
    double unpressedAt = -1;
    button->OnPressed.AddListener([&] { ++pressed; });
    button->OnUnpressed.AddListener([&] { unpressedAt = t.clock().Now(); });
    const float capY = button->pushTransform->localPosition().y;
    const double start = t.clock().Now();
    Ball("Bullet", {0, 0.6f}, {0, -25});
    Steps(3);
    // The later checks mean nothing without a press, so the test stops here if the bullet missed.
    ASSERT_EQ(pressed, 1);
    EXPECT_NEAR(button->pushTransform->localPosition().y, capY - 0.08f, 1e-4f);
    t.StepSeconds(1);
    EXPECT_LT(button->arrowTransform->localEulerAngles().z, -60);  // the arrow is turning
    button->PressButton();                                         // during the countdown: ignored
    EXPECT_EQ(pressed, 1);
    ASSERT_TRUE(t.StepUntil([&] { return unpressedAt >= 0; }, 3));
    // The countdown is 2 s; the tolerance also covers the flight of the bullet, 0.6 units at 25 a
    // second.
    EXPECT_NEAR(unpressedAt - start, 2, 0.1);
    // OnUnpressed fires when the countdown ends, but isPressed stays set for the half second the
    // arrow needs to return, and the button takes no press until then.
    EXPECT_TRUE(button->isPressed);  // the arrow is still on its way back
    ASSERT_TRUE(t.StepUntil([&] { return !button->isPressed; }, 2));
    EXPECT_NEAR(t.clock().Now() - unpressedAt, 0.5, 0.06);
    EXPECT_NEAR(button->pushTransform->localPosition().y, capY, 1e-4f);
    EXPECT_NEAR(button->arrowTransform->localEulerAngles().z, 0, 1e-3f);
    // Back at rest, the button takes a press again and reports it within the call.
    button->PressButton();
    EXPECT_EQ(pressed, 2);
}

TEST_F(ButtonTest, ATimedButtonWithNoCountdownAndNoReturnSpringsBackAtOnce) {
    auto* button = Staged<TimedButton>("Prefabs/Props/TimedButton", {0, 0}, [](TimedButton& b) {
        // Both times are zero, so progress worked out as elapsed time over duration could become 0
        // / 0. The isnan check below makes sure that no such value reaches the arrow's angle.
        b.timeToUnpress = 0;
        b.unpressAnimationTime = 0;
    });
    int unpressed = 0;
    button->OnUnpressed.AddListener([&] { ++unpressed; });
    button->PressButton();
    Steps(3);
    EXPECT_EQ(unpressed, 1);
    EXPECT_FALSE(button->isPressed);
    EXPECT_FALSE(std::isnan(button->arrowTransform->localEulerAngles().z));
    EXPECT_NEAR(button->arrowTransform->localEulerAngles().z, 0, 1e-4f);
}

}  // namespace
