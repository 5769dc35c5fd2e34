/*
 * Drives Animator components on a fake clock in steps of an eighth of a second and checks which
 * state is current, what the clips wrote and which events arrived. The fixture registers the
 * helper types by name and installs the animation module before a test parses its controller,
 * because the JSON refers to behaviours, components and methods by those names. A test then sets
 * parameters or calls Play or CrossFade, steps the engine and reads the result back. The first
 * step after a state begins shows it at time zero, so n steps amount to n - 1 frames of animation.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "tests/support/TestEngine.h"

namespace {

// Receives the animations' events, as an enemy's animation relay does.
class Shooter : public MonoBehaviour {
public:
    int shots = 0;
    // The intParameter values of the events, in order of arrival. OnStep takes an argument where
    // OnShoot takes none, so both ways of calling are covered.
    std::vector<int> steps;
    void OnShoot() { ++shots; }
    void OnStep(int n) { steps.push_back(n); }
    static void Reflect(TypeBuilder<Shooter>& b) {
        // Events look methods up by these strings, so they must equal the "function" values in the
        // controller JSON.
        b.Method("OnShoot", &Shooter::OnShoot).Method("OnStep", &Shooter::OnStep);
    }
};

// Sets an integer parameter when its state begins, like a random-pick behaviour.
class PickIndex : public StateMachineBehaviour {
public:
    // Filled from the behaviour's entry in the controller: the enemy's Scared state gives "Index"
    // and 5.
    std::string paramName;
    int value = 0;
    // Not registered as a field below, so it is plain test bookkeeping that content does not set.
    int exits = 0;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        // Runs on entry, so the parameter has changed by the time the step that entered the state
        // returns.
        animator.SetInteger(paramName, value);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override { ++exits; }
    static void Reflect(TypeBuilder<PickIndex>& b) {
        b.Base<StateMachineBehaviour>()
            .Field("paramName", &PickIndex::paramName)
            .Field("value", &PickIndex::value);
    }
};

// Has no alpha field: an "alpha" curve must find the color field and change its a channel.
class Swatch : public Component {
public:
    Color color = Color::white();
    static void Reflect(TypeBuilder<Swatch>& b) { b.Field("color", &Swatch::color); }
};

// Covers the ways a curve can act on a field: fill is interpolated, while level and sprite hold a
// key's value until the time of the next key.
class Gauge : public Component {
public:
    float fill = 0;
    int level = 0;
    std::string sprite;
    static void Reflect(TypeBuilder<Gauge>& b) {
        b.Field("fill", &Gauge::fill).Field("level", &Gauge::level).Field("sprite", &Gauge::sprite);
    }
};

// Idle turns 90 degrees in a second. It leaves for Shoot on a trigger, blended over 0.25 s or two
// frames, or for Scared when both conditions hold. Shoot returns by exit time, Scared once Aiming
// is false. No transition leads to Walk, so a test has to Play it. The times are multiples of
// 0.125 s, so keys and events fall exactly on frames, and the tests count on that.
const char* kEnemyController = R"({
  "parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Aiming", "type": "Bool"},
                 {"name": "Index", "type": "Int"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "loop": true,
     "clip": {"length": 1, "curves": [{"property": "rotation",
              "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]},
     "transitions": [
       {"to": "Shoot", "conditions": [{"parameter": "Shoot", "mode": "If"}], "duration": 0.25},
       {"to": "Scared", "conditions": [{"parameter": "Aiming", "mode": "If"},
                                       {"parameter": "Index", "mode": "Equals", "threshold": 1}]}]},
    {"name": "Shoot",
     "clip": {"length": 0.5, "events": [{"time": 0.25, "function": "OnShoot"}],
              "curves": [{"path": "Arm", "property": "position",
                          "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [2, 0]}]}]},
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Scared", "behaviours": [{"type": "PickIndex", "paramName": "Index", "value": 5}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Aiming", "mode": "IfNot"}]}]},
    {"name": "Walk", "loop": true,
     "clip": {"length": 0.5, "events": [{"time": 0.25, "function": "OnShoot"},
                                        {"time": 0.5, "function": "OnStep", "intParameter": 2}]}}
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // Options is static, so it can be called here before the fixture's members exist.
    AnimatorTest() : t(Options()) {
        // gtest builds a new fixture for each test, so the same names are registered again every
        // time.
        TypeRegistry::Instance().Register<PickIndex>("PickIndex");
        TypeRegistry::Instance().Register<Shooter>("Tests.Shooter");
        TypeRegistry::Instance().Register<Swatch>("Tests.Swatch");
        TypeRegistry::Instance().Register<Gauge>("Tests.Gauge");
        AnimationModule::Install(t.engine());
    }
    static TestEngine::Options Options() {
        TestEngine::Options o;
        // An eighth is exact in binary, so frame times add up without rounding and a clip's end is
        // met on the frame itself.
        o.frameSeconds = 0.125;
        return o;
    }
    // Builds the object the controller expects: an Arm child for the "Arm" curve path and a
    // Shooter beside the Animator to take its events. The animator has run no frame when it is
    // returned, so a test can call Play before the first step. The shooter member points at the
    // latest enemy.
    Animator* MakeEnemy(const char* controllerJson) {
        GameObject* go = GameObject::Create("Enemy");
        GameObject::Create("Arm", go->transform());
        shooter = go->AddComponent<Shooter>();
        Animator* a = go->AddComponent<Animator>();
        a->runtimeAnimatorController =
            AnimatorController::FromJson(ordered_json::parse(controllerJson), "enemy.json");
        return a;
    }
    static std::string Current(const Animator* a) { return a->GetCurrentAnimatorStateInfo().name; }

    TestEngine t;
    Shooter* shooter = nullptr;
};

TEST_F(AnimatorTest, TriggerTakesTheTransitionOnceAndExitTimeReturns) {
    Animator* a = MakeEnemy(kEnemyController);
    t.Step();
    EXPECT_EQ(Current(a), "Idle");
    // Set and reset before a step, so the trigger is gone when transitions are next checked.
    a->SetTrigger("Shoot");
    a->ResetTrigger("Shoot");
    t.Step();
    EXPECT_FALSE(a->IsInTransition());

    a->SetTrigger("Shoot");
    // Starts the blend, with Shoot at time zero on this frame.
    t.Step();
    ASSERT_TRUE(a->IsInTransition());
    EXPECT_EQ(a->GetNextAnimatorStateInfo().name, "Shoot");
    t.Step(2);  // the 0.25 s blend
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_EQ(Current(a), "Shoot");
    // Shoot's own clock runs during the blend: 0.25 s in, its event has fired and the arm is
    // halfway from 0 to 2.
    EXPECT_EQ(shooter->shots, 1);
    Transform* arm = a->transform()->Find("Arm");
    EXPECT_FLOAT_EQ(arm->localPosition().x, 1);
    // Two of these steps bring Shoot from 0.25 s to its end at 0.5 s, and the third leaves room to
    // take the exit transition.
    t.Step(3);  // the clip's end, then back to idle: the trigger was used up
    EXPECT_EQ(Current(a), "Idle");
    // One more second in Idle: a trigger that was still set would start Shoot again and raise the
    // shot count.
    t.Step(8);
    EXPECT_EQ(Current(a), "Idle");
    EXPECT_EQ(shooter->shots, 1);
}

TEST_F(AnimatorTest, EventsOfALoopingStateFireOncePerPass) {
    Animator* a = MakeEnemy(kEnemyController);
    a->Play("Walk");
    // The first step shows time zero and the other 16 cover 2 s. OnStep's event lies on the clip's
    // very end, so four calls mean that it is neither skipped nor doubled when the state wraps,
    // even for the pass that ends on the last frame.
    t.Step(1 + 16);  // two seconds: four passes
    EXPECT_EQ(shooter->shots, 4);
    EXPECT_EQ(shooter->steps, (std::vector<int>{2, 2, 2, 2}));
    // The normalised time keeps counting whole passes, 2 / 0.5 = 4, instead of wrapping to 0.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 4);
}

TEST_F(AnimatorTest, CrossFadeBlendsIntoTheNamedState) {
    Animator* a = MakeEnemy(kEnemyController);
    t.Step(4);  // idle at a quarter turn's half
    // Four steps are 0.375 s, and 90 * 0.375 = 33.75.
    EXPECT_FLOAT_EQ(a->transform()->localEulerAngles().z, 33.75f);
    // The fade length is a fraction of the current state's length, not seconds, so it takes four
    // frames. Measured against Shoot's 0.5 s clip it would be over after two.
    a->CrossFade("Shoot", 0.5f);  // half of idle's second
    t.Step();
    EXPECT_TRUE(a->IsInTransition());
    t.Step(4);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Shoot"));
    // Shoot ran its full 0.5 s during the fade. Its exit transition at 1 has not begun on this
    // frame, which is why Shoot is still current.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 1);
}

TEST_F(AnimatorTest, PlayJumpsToANormalisedTime) {
    Animator* a = MakeEnemy(kEnemyController);
    a->Play("Idle", 0.5f);
    // The first step after Play adds no time, so the pose is exactly half of 90 degrees.
    t.Step();
    EXPECT_FLOAT_EQ(a->transform()->localEulerAngles().z, 45);
}

TEST_F(AnimatorTest, BoolsAndIntsChooseTheTransitionAndStateBehavioursRun) {
    Animator* a = MakeEnemy(kEnemyController);
    t.Step();
    a->SetBool("Aiming", true);
    // Aiming alone is not enough: the conditions of one transition must all hold.
    t.Step(2);
    EXPECT_EQ(Current(a), "Idle");  // Index is still 0
    a->SetInteger("Index", 1);
    // The transition has no duration, so a single step leaves Idle and runs OnStateEnter.
    t.Step();
    EXPECT_EQ(Current(a), "Scared");
    EXPECT_EQ(a->GetInteger("Index"), 5);  // set by the state's behaviour on entry
    a->SetBool("Aiming", false);
    t.Step();
    EXPECT_EQ(Current(a), "Idle");
    ASSERT_NE(a->GetBehaviour<PickIndex>(), nullptr);
    // Entered once and left once, so OnStateExit has run once on the instance that the animator
    // hands out.
    EXPECT_EQ(a->GetBehaviour<PickIndex>()->exits, 1);
}

// Curves find their target by child path, by component name or by the property alone. "Gauge"
// matches the type registered as "Tests.Gauge", "alpha" ends up in Swatch's color and "sprite" in
// Gauge's field. With no "defaultState" given, the first state runs.
TEST_F(AnimatorTest, ClipsAnimateActiveStateColourAndFieldsByName) {
    GameObject* go = GameObject::Create("Panel");
    GameObject* mark = GameObject::Create("Mark", go->transform());
    // Inactive from the start: the "Mark" path must find an inactive child, or the curve could not
    // switch it on.
    mark->SetActive(false);
    auto* swatch = go->AddComponent<Swatch>();
    auto* gauge = go->AddComponent<Gauge>();
    Animator* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController = AnimatorController::FromJson(ordered_json::parse(R"({
      "states": [{"name": "Show", "clip": {"length": 1, "curves": [
        {"path": "Mark", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]},
        {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"component": "Gauge", "property": "fill", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]},
        {"component": "Gauge", "property": "level", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 2}]},
        {"property": "sprite", "keys": [{"time": 0, "value": "closed"}, {"time": 0.5, "value": "open"}]}]}}]
    })"),
                                                                "panel.json");
    // At 0.25 s, halfway between the keys, level is still 1 and the sprite unchanged: these curves
    // step and do not blend.
    t.Step(3);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(gauge->level, 1);
    EXPECT_EQ(gauge->sprite, "closed");
    // At 0.5 s fill is 10 * 0.5 = 5, and the stepped curves take the key that lies exactly on this
    // frame.
    t.Step(2);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FLOAT_EQ(swatch->color.a, 0.5f);
    EXPECT_FLOAT_EQ(gauge->fill, 5);
    EXPECT_EQ(gauge->level, 2);
    EXPECT_EQ(gauge->sprite, "open");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    Animator* a = MakeEnemy(kEnemyController);
    t.Step(3);
    a->SetEnabled(false);
    float held = a->transform()->localEulerAngles().z;
    t.Step(4);
    // Compared exactly, because the rotation must not be written at all while the animator is
    // disabled.
    EXPECT_EQ(a->transform()->localEulerAngles().z, held);
    a->SetEnabled(true);
    t.Step();
    EXPECT_GT(a->transform()->localEulerAngles().z, held);
}

// Faulty parts are dropped one by one, and each log entry names the JSON path. State A loses its
// four transitions for four different reasons, yet both states stay and can be played.
TEST_F(AnimatorTest, BrokenControllerPartsAreLoggedWithFileAndPath) {
    auto controller = AnimatorController::FromJson(ordered_json::parse(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Count"}],
      "states": [
        {"name": "A", "transitions": [{"to": "Nowhere", "conditions": [{"parameter": "Go"}]},
                                      {"to": "B", "conditions": [{"parameter": "Missing"}]},
                                      {"to": "B", "conditions": [{"parameter": "Go", "mode": "Greater"}]},
                                      {"to": "B"}],
         "behaviours": [{"type": "NoSuchBehaviour"}],
         "clip": {"curves": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]}},
        {"name": "B", "clip": "Animations/NoSuchClip"}]
    })"),
                                                   "broken.json");
    // Held by reference, so entries logged further down show up through it as well.
    const auto& log = t.logs();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json at /parameters/1"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "broken.json at /states/0/transitions/0: a transition goes \"to\" an unknown state"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "/states/0/transitions/1/conditions/0: unknown parameter \"Missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "/states/0/transitions/2/conditions/0: the mode does not fit"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "/states/0/transitions/3: a transition needs conditions or an exit time"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "/states/0/behaviours/0: unknown state behaviour type"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/curves/0: unknown property \"wobble\""));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "/states/1/clip: missing asset \"Animations/NoSuchClip\""));
    // Asserted, since the next line indexes the first state.
    ASSERT_EQ(controller->states().size(), 2u);
    EXPECT_TRUE(controller->states()[0].transitions.empty());

    // What is left still runs; unknown names are reported, not obeyed.
    GameObject* go = GameObject::Create("Thing");
    Animator* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController = controller;
    // Neither call stops the animator: it still starts in A, and the log tells what was refused.
    a->Play("Nowhere");
    a->SetBool("Go", true);
    t.Step(2);
    EXPECT_EQ(Current(a), "A");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "state 'Nowhere' could not be found"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'Go' is a Trigger"));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReported) {
    GameObject* go = GameObject::Create("Lonely");
    Animator* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController = AnimatorController::FromJson(ordered_json::parse(R"({
      "states": [{"name": "S", "clip": {"length": 1, "events": [{"time": 0, "function": "Nobody"}]}}]
    })"),
                                                                "lonely.json");
    // The event lies at time 0, so the very first step raises it.
    t.Step();
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "AnimationEvent 'Nobody'"));
}

}  // namespace
