// The drag and pointing inputs on real input injection, a real camera and the event hub.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/events/GameActions.h"
#include "level/input/DirectionInput.h"
#include "level/input/ThrowInputTutorial.h"
#include "level/input/ThrowingInput.h"
#include "tests/level/input/AimRecorder.h"
#include "tests/support/LevelWorld.h"

namespace {

// Drives the drag input and the pointing input through simulated presses, moves and releases, and
// compares what they send their listeners with worked-out aims. Every hero carries an AimRecorder,
// which logs begin, update and end calls in order with their frame. The drag cases live in a table
// of finger acts that Play turns into pointer calls, frames and input switches. The pointing tests
// share a fixture that also counts OnInput. A pointer press, move or release runs its own frame,
// so the tests read the recorder straight afterwards without stepping.
constexpr float kTolerance = 1e-3f;
// One component of a unit vector on the diagonal, about 0.7071. A start aim of length 2 is
// therefore (1.414, 1.414), written {2 * r, 2 * r} in the table.
const float kHalfRoot2 = std::sqrt(0.5f);

// Compares component by component, so a failure shows which axis is off; where names the call or
// moment in the message.
void ExpectAim(Vector3 actual, Vector3 expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << where;
}

// Checks the order of the calls first and their aims second. The ASSERT leaves this helper when
// the kinds differ, so the loop cannot index past the recorded calls. It does not stop the calling
// test. Frames are not compared here.
void ExpectCalls(const AimRecorder& recorder, const std::vector<AimCall>& expected) {
    std::string want;
    for (const AimCall& c : expected) want += c.kind;
    ASSERT_EQ(recorder.Kinds(), want);
    for (size_t i = 0; i < expected.size(); ++i)
        ExpectAim(recorder.calls[i].aim, expected[i].aim, "call " + std::to_string(i));
}

// What the finger or the level does in one frame.
struct Act {
    enum Kind { Press, Move, Hold, Release, InputOff, InputOn } kind;
    // A world point, read for Press, Move and Release. Hold, InputOff and InputOn ignore it, so
    // the table leaves it out for them.
    Vector2 at{};
};

class AimInputTest : public ::testing::Test {
protected:
    AimInputTest() { world.MakeCamera(5); }

    // Runs the acts in order. Press, Move and Release each bring a frame with them and Hold is one
    // plain frame, while InputOff and InputOn only raise the event. A case that wants to see what
    // follows InputOn therefore needs another act after it.
    void Play(const std::vector<Act>& acts) {
        for (const Act& act : acts) {
            switch (act.kind) {
                case Act::Press:
                    world.pointer.Press(act.at);
                    break;
                case Act::Move:
                    world.pointer.Move(act.at);
                    break;
                case Act::Hold:
                    world.t.Step();
                    break;
                case Act::Release:
                    world.pointer.Release(act.at);
                    break;
                case Act::InputOff:
                    GameActions::OnInputEnableChanged.Rise(false);
                    break;
                case Act::InputOn:
                    GameActions::OnInputEnableChanged.Rise(true);
                    break;
            }
        }
    }

    // The hero at the origin, listeners first so that the input gathers them.
    template <class Input>
    Input* MakeHero() {
        // The hero keeps the default position, which the touch tables rely on: a touch with
        // negative x is to its left.
        GameObject* hero = GameObject::Create("Hero");
        TypeRegistry::Instance().Register<AimRecorder>("Tests.AimRecorder");
        recorder = hero->AddComponent<AimRecorder>();
        return hero->AddComponent<Input>();
    }

    LevelWorld world;
    AimRecorder* recorder = nullptr;
};

struct DragCase {
    const char* name;
    // x is the length of the starting aim and y the greatest length an update may have. With {5,
    // 3} the drag begins at length 5 and the first update cuts it to 3.
    Vector2 inputSize;
    bool tutorial = false;
    // Read only when tutorial is set. It replaces the diagonal start: {0, 3} begins straight up
    // instead of at (2.12, 2.12).
    Vector2 tutorialAim{};
    std::vector<Act> acts;
    std::vector<AimCall> expected;
};

// Expected aims are the start plus twice the finger's travel, cut to inputSize.y. From (0, 3), a
// move of (2, 0) gives (4, 3), whose length 5 is cut to 4, hence (3.2, 2.4). Moving back by 2
// subtracts 4 from that shortened aim and gives (-0.8, 2.4), not the (0, 3) it began with. A
// release without travel repeats the last aim.
std::vector<DragCase> DragCases() {
    const float r = kHalfRoot2;
    return {
        {"TouchRightOfTheHeroStartsUpAndRight",
         {2, 5},
         false,
         {},
         {{Act::Press, {1, 0}}, {Act::Release, {1, 0}}},
         {{'B', {2 * r, 2 * r}}, {'E', {2 * r, 2 * r}}}},
        {"TouchAtTheHerosXStartsUpAndRight",
         {2, 5},
         false,
         {},
         {{Act::Press, {0, -1}}, {Act::Release, {0, -1}}},
         {{'B', {2 * r, 2 * r}}, {'E', {2 * r, 2 * r}}}},
        {"TouchLeftOfTheHeroStartsUpAndLeft",
         {2, 5},
         false,
         {},
         {{Act::Press, {-1, 2}}, {Act::Release, {-1, 2}}},
         {{'B', {-2 * r, 2 * r}}, {'E', {-2 * r, 2 * r}}}},
        {"AHeldFingerSendsUpdates",
         {2, 5},
         false,
         {},
         {{Act::Press, {1, 0}}, {Act::Hold}, {Act::Release, {1, 0}}},
         {{'B', {2 * r, 2 * r}}, {'U', {2 * r, 2 * r}}, {'E', {2 * r, 2 * r}}}},
        {"ALongStartIsShortenedByTheFirstUpdate",
         {5, 3},
         false,
         {},
         {{Act::Press, {1, 0}}, {Act::Hold}, {Act::Release, {1, 0}}},
         {{'B', {5 * r, 5 * r}}, {'U', {3 * r, 3 * r}}, {'E', {3 * r, 3 * r}}}},
        {"TheAimMovesTwiceAsFarAsTheFinger",
         {1, 10},
         false,
         {},
         {{Act::Press, {0, 0}}, {Act::Move, {0.5f, -0.25f}}, {Act::Release, {0.5f, -0.25f}}},
         {{'B', {r, r}}, {'U', {r + 1, r - 0.5f}}, {'E', {r + 1, r - 0.5f}}}},
        {"TheSumIsLimitedInLength",
         {3, 4},
         true,
         {0, 3},
         {{Act::Press, {0, 0}}, {Act::Move, {2, 0}}, {Act::Release, {2, 0}}},
         {{'B', {0, 3}}, {'U', {3.2f, 2.4f}}, {'E', {3.2f, 2.4f}}}},
        {"DraggingPastTheLimitBanksNothing",
         {3, 4},
         true,
         {0, 3},
         {{Act::Press, {0, 0}}, {Act::Move, {2, 0}}, {Act::Move, {0, 0}}, {Act::Release, {0, 0}}},
         {{'B', {0, 3}}, {'U', {3.2f, 2.4f}}, {'U', {-0.8f, 2.4f}}, {'E', {-0.8f, 2.4f}}}},
        {"InputOffMidDragFiresNothing",
         {2, 5},
         false,
         {},
         {{Act::Press, {1, 0}},
          {Act::InputOff},
          {Act::Move, {2, 0}},
          {Act::Release, {2, 0}},
          {Act::InputOn},
          {Act::Hold}},
         {{'B', {2 * r, 2 * r}}}},
        {"AfterInputComesBackTheNextPressStartsAfresh",
         {2, 5},
         false,
         {},
         {{Act::Press, {1, 0}},
          {Act::InputOff},
          {Act::Release, {1, 0}},
          {Act::InputOn},
          {Act::Press, {-1, 0}},
          {Act::Release, {-1, 0}}},
         {{'B', {2 * r, 2 * r}}, {'B', {-2 * r, 2 * r}}, {'E', {-2 * r, 2 * r}}}},
    };
}

class DragInputTest : public AimInputTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragInputTest, SendsTheAimsOfTheTable) {
    const DragCase& c = GetParam();
    // Both branches give a ThrowingInput pointer, so the lines below serve either kind. The cast
    // back is sound because it is guarded by the same flag.
    ThrowingInput* input = c.tutorial ? MakeHero<ThrowInputTutorial>() : MakeHero<ThrowingInput>();
    if (c.tutorial) static_cast<ThrowInputTutorial*>(input)->tutorialInitAimDir = c.tutorialAim;
    input->inputSize = c.inputSize;
    world.t.Step();
    Play(c.acts);
    ExpectCalls(*recorder, c.expected);
}

// GoogleTest builds the test names from this lambda, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DragInputTest, ::testing::ValuesIn(DragCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The finger moves on to (3, 1) before the check, so an anchor that followed the finger would
// fail.
TEST_F(AimInputTest, DragInputAnchorsItsAimWhereThePressBegan) {
    ThrowingInput* input = MakeHero<ThrowingInput>();
    input->inputSize = {2, 5};
    world.pointer.Press({1.5f, -2});
    world.pointer.Move({3, 1});
    ExpectAim(input->AimPosition(), {1.5f, -2, 0}, "press point");
}

TEST_F(AimInputTest, ListenersThatRegisterFollowTheOnesOnTheObject) {
    ThrowingInput* input = MakeHero<ThrowingInput>();
    input->inputSize = {2, 5};
    TypeRegistry::Instance().Register<AimRecorder>("Tests.AimRecorder");
    auto* watcher = GameObject::Create("Watcher")->AddComponent<AimRecorder>();
    std::vector<std::string> journal;
    // Both recorders write to one journal, which shows the order between listeners; their separate
    // call lists could not.
    recorder->journal = watcher->journal = &journal;
    input->Register(watcher);
    input->Register(watcher);  // listed once
    world.pointer.Press({1, 0});
    world.pointer.Release({1, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"Hero B", "Watcher B", "Hero E", "Watcher E"}));

    journal.clear();
    input->Unregister(watcher);
    // Only the recorder component goes; the hero and its input live on. The step gives the removal
    // a frame to happen before the next press.
    Object::Destroy(recorder);
    world.t.Step();
    world.pointer.Press({1, 0});  // a destroyed listener drops out without harm
    EXPECT_TRUE(journal.empty());
    // The watcher still holds its calls from the first press and nothing from the second, since it
    // was unregistered in between.
    EXPECT_EQ(watcher->Kinds(), "BE");
}

// Directions are measured from the aim origin at (0.5, -1). Touch (3.5, 3) lies (3, 4) away, a
// distance of 5, which gives (0.6, 0.8).
struct PointCase {
    const char* name;
    Vector2 touch;
    Vector3 direction;
};

class PointingDirectionTest : public AimInputTest,
                              public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointingDirectionTest, AimsAlongTheUnitDirectionFromTheOrigin) {
    DirectionInput* input = MakeHero<DirectionInput>();
    GameObject* origin = GameObject::Create("AimOrigin");
    // Set apart from the hero at the origin, so measuring from the hero would show: the first case
    // would give about (0.76, 0.65).
    origin->transform()->SetPosition({0.5f, -1});
    input->aimOrigin = origin->transform();
    world.pointer.Press(GetParam().touch);
    ASSERT_EQ(recorder->Kinds(), "B");
    ExpectAim(recorder->calls[0].aim, GetParam().direction, "begin");
}

INSTANTIATE_TEST_SUITE_P(Cases, PointingDirectionTest,
                         ::testing::Values(PointCase{"UpAndRight", {3.5f, 3}, {0.6f, 0.8f}},
                                           PointCase{"Left", {-2.5f, -1}, {-1, 0}},
                                           PointCase{"Down", {0.5f, -3}, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class PointingInputTest : public AimInputTest {
protected:
    PointingInputTest() {
        input = MakeHero<DirectionInput>();
        // Aiming from the hero itself, at the origin, makes the direction of a touch simply its
        // normalised position: (3, 4) becomes (0.6, 0.8).
        input->aimOrigin = input->transform();
        GameActions::OnInput.Add(countInput);
    }
    // The event outlives the fixture and the delegate captures this, so it has to be taken off
    // before the fixture goes.
    ~PointingInputTest() override { GameActions::OnInput.Remove(countInput); }

    DirectionInput* input = nullptr;
    int onInputs = 0;
    // Kept as a member so that the same delegate can be added and removed. Its initialiser runs
    // before the constructor body that adds it.
    Delegate<> countInput{[this] { ++onInputs; }};
};

// The press gives B, the two steps a U each, and the release frame both U and E. That last update
// already aims at the release point: (4, 3) over 5 is (0.8, 0.6).
TEST_F(PointingInputTest, TheReleaseFrameSendsAnUpdateThenTheEnd) {
    world.pointer.Press({3, 4});
    world.t.Step(2);
    world.pointer.Release({4, 3});
    ASSERT_EQ(recorder->Kinds(), "BUUUE");
    const AimCall& update = recorder->calls[3];
    const AimCall& end = recorder->calls[4];
    EXPECT_EQ(update.frame, end.frame);
    ExpectAim(update.aim, {0.8f, 0.6f, 0}, "last update");
    ExpectAim(end.aim, {0.8f, 0.6f, 0}, "end");
    EXPECT_EQ(onInputs, 1);
}

// The angle is taken from straight up, so (1, 1) is at 45 degrees. Reaching the limit counts as
// past it, and the input then repeats its last accepted direction.
TEST_F(PointingInputTest, TheAngleLimitIsInclusiveAndKeepsTheLastDirection) {
    input->useMaxAngel = true;
    input->maxAngel = 45;
    // The first touch of the level, exactly at the limit: nothing sent yet, so zero throughout.
    world.pointer.Press({1, 1});
    world.t.Step();
    world.pointer.Release({1, 1});
    ExpectCalls(*recorder, {{'B', {}}, {'U', {}}, {'U', {}}, {'E', {}}});

    // Empties the recorder only; the input's own last direction is untouched.
    recorder->calls.clear();
    world.pointer.Press({1, 2});  // 26.6 degrees: inside
    world.pointer.Move({3, 0});   // 90 degrees: past, keeps the last one
    world.pointer.Release({3, 0});
    Vector3 inside{1 / std::sqrt(5.0f), 2 / std::sqrt(5.0f), 0};
    ExpectCalls(*recorder, {{'B', inside}, {'U', inside}, {'U', inside}, {'E', inside}});
    EXPECT_EQ(onInputs, 2);
}

// Unlike a drag, which is dropped when input goes off, a pointing press falls silent and resumes.
// The first update afterwards uses the finger's present place, (1, 0), though it moved there while
// input was off.
TEST_F(PointingInputTest, APressSurvivesInputGoingOffAndOn) {
    world.pointer.Press({0, 2});
    GameActions::OnInputEnableChanged.Rise(false);
    world.pointer.Move({2, 0});
    world.t.Step(3);
    EXPECT_EQ(recorder->Kinds(), "B");
    GameActions::OnInputEnableChanged.Rise(true);
    world.t.Step();
    world.pointer.Release({2, 0});
    ExpectCalls(*recorder, {{'B', {0, 1}}, {'U', {1, 0}}, {'U', {1, 0}}, {'E', {1, 0}}});
}

TEST_F(PointingInputTest, AReleaseWhileInputIsOffIsNotSeen) {
    world.pointer.Press({0, 2});
    GameActions::OnInputEnableChanged.Rise(false);
    world.pointer.Release({0, 2});
    GameActions::OnInputEnableChanged.Rise(true);
    world.pointer.Press({2, 0});
    world.pointer.Release({2, 0});
    // The missed release leaves the first press held, so the second press's frame sends an update
    // for it before the new B. The release then adds U and E.
    EXPECT_EQ(recorder->Kinds(), "BUBUE");
    // Two presses but one end: OnInput goes with the press, not with the release.
    EXPECT_EQ(onInputs, 2);
}

TEST_F(AimInputTest, OnlyThePointingInputRaisesOnInput) {
    int onInputs = 0;
    Delegate<> count{[&] { ++onInputs; }};
    GameActions::OnInput.Add(count);
    ThrowingInput* drag = MakeHero<ThrowingInput>();
    drag->inputSize = {2, 5};
    world.pointer.Press({1, 0});
    world.pointer.Release({1, 0});
    EXPECT_EQ(recorder->Kinds(), "BE");
    EXPECT_EQ(onInputs, 0);
    // The delegate holds a reference to the local counter, so it must come off before the test
    // returns.
    GameActions::OnInput.Remove(count);
}

}  // namespace
