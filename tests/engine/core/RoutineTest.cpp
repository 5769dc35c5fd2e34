/*
 * Tests coroutines run by a component: when each kind of wait resumes, and what stops a routine.
 * Runner's routines append to its steps list around their waits, and the tests step a TestEngine
 * and read that list. A started routine runs at once up to its first wait, so entries can be there
 * before any step. The routines reach their Runner through this, so it has to be alive whenever
 * one resumes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/TestEngine.h"

namespace {

class Runner : public MonoBehaviour {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine Waits() {
        steps.push_back("start");
        co_await NextFrame();
        steps.push_back("frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.5f);
        steps.push_back("seconds");
        // The lambda reads the member afresh each time it is tested, so a test releases the
        // routine by setting flag.
        co_await WaitUntil([this] { return flag; });
        steps.push_back("until");
        co_await Child();
        steps.push_back("after-child@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        steps.push_back("child-start@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        steps.push_back("child-end@" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(1.0f);
        steps.push_back("real");
    }
    Routine Scaled() {
        co_await WaitForSeconds(1.0f);
        steps.push_back("scaled");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate();
        // The suffix shows whether the routine resumed inside a fixed step, which the frame number
        // alone would not tell.
        steps.push_back("fixed@" + std::to_string(Time::frameCount()) +
                        (Time::inFixedTimeStep() ? "-in" : ""));
        co_await WaitForEndOfFrame();
        steps.push_back("eof");
    }
    Routine StopsItself() {
        steps.push_back("before");
        // Stopping does not cut off the code that is running: the body goes on to the next
        // co_await and is not resumed from there.
        StopAllCoroutines();
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine LoadsScene() {
        auto op = SceneManager::LoadSceneAsync("MainMenu");
        steps.push_back("requested");
        co_await op;
        steps.push_back("loaded:" + SceneManager::GetActiveScene().name);
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

Runner* AddRunner(GameObject* go) {
    // Registered before AddComponent, because a type used first and registered later is logged as
    // a warning.
    TypeRegistry::Instance().Register<Runner>("Tests.Runner");
    return go->AddComponent<Runner>();
}

TEST(RoutineTest, EveryWaitResumesAtItsTime) {
    TestEngine t;  // 60 frames a second
    auto* r = AddRunner(GameObject::Create("R"));
    r->StartCoroutine(r->Waits());
    ASSERT_EQ(r->steps, (std::vector<std::string>{"start"}));  // runs up to its first wait at once
    t.Step();
    EXPECT_EQ(r->steps.back(), "frame@1");
    // The half second counts from the first frame: 0.45 s is too short and 0.55 s is enough.
    t.StepSeconds(0.45);
    EXPECT_EQ(r->steps.back(), "frame@1");
    t.StepSeconds(0.1);
    EXPECT_EQ(r->steps.back(), "seconds");
    t.Step(3);
    EXPECT_EQ(r->steps.back(), "seconds");
    r->flag = true;
    // The number of the frame that the next step will run, read beforehand so that the child's
    // entries can be tied to it.
    int64_t frame = Time::frameCount() + 1;
    t.Step();
    // The child starts at once when awaited and the caller resumes in the frame it ends.
    EXPECT_EQ(r->steps[r->steps.size() - 2], "until");
    EXPECT_EQ(r->steps.back(), "child-start@" + std::to_string(frame));
    t.Step();
    EXPECT_EQ(r->steps.back(), "after-child@" + std::to_string(frame + 1));
}

TEST(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    TestEngine t;
    auto* r = AddRunner(GameObject::Create("R"));
    r->StartCoroutine(r->Realtime());
    r->StartCoroutine(r->Scaled());
    Time::SetTimeScale(0);
    // At scale 0 these 1.5 s end the real-time wait of 1 s but add nothing to the scaled one,
    // which needs the 1.1 s at scale 1 below.
    t.StepSeconds(1.5);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    t.StepSeconds(1.1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST(RoutineTest, FixedStepAndEndOfFrameWaits) {
    TestEngine::Options o;
    o.frameSeconds = 0.05;  // two or three fixed steps a frame
    TestEngine t(o);
    auto* r = AddRunner(GameObject::Create("R"));
    r->StartCoroutine(r->Fixed());
    // Both waits end within one step, since the fixed steps of a frame come before its end.
    t.Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"fixed@1-in", "eof"}));
}

TEST(RoutineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    TestEngine t;
    GameObject* a = GameObject::Create("A");
    auto* ra = AddRunner(a);
    ra->StartCoroutine(ra->Forever());
    GameObject* b = GameObject::Create("B");
    Ref<Runner> rb = AddRunner(b);
    rb->StartCoroutine(rb->Forever());
    // One tick at the start and one in each of two frames make 3, and the count must stay there
    // from now on.
    t.Step(2);
    EXPECT_EQ(ra->steps.size(), 3u);

    a->SetActive(false);
    Object::Destroy(b);
    t.Step(3);
    a->SetActive(true);  // reactivation does not bring a stopped routine back
    t.Step(2);
    EXPECT_EQ(ra->steps.size(), 3u);
    EXPECT_FALSE(rb);
    // An empty Routine has nothing to run, so the returned handle tests false.
    EXPECT_FALSE(ra->StartCoroutine(Routine{}));
}

TEST(RoutineTest, StopCoroutineByHandleAndARoutineStoppingItself) {
    TestEngine t;
    auto* r = AddRunner(GameObject::Create("R"));
    Coroutine c = r->StartCoroutine(r->Forever());
    t.Step();
    // The handle names this one routine. One tick at the start and one in the first frame leave
    // the count at 2.
    r->StopCoroutine(c);
    t.Step(3);
    EXPECT_EQ(r->steps.size(), 2u);

    r->steps.clear();
    r->StartCoroutine(r->StopsItself());
    t.Step(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"before"}));
}

TEST(RoutineTest, ARoutineThatThrowsIsLoggedAndEnds) {
    TestEngine t;
    auto* r = AddRunner(GameObject::Create("R"));
    r->StartCoroutine(r->Throws());
    t.Step(3);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "routine failed"));
}

TEST(RoutineTest, AwaitingAnAsyncOperationResumesAfterItCompletes) {
    TestEngine t;
    GameObject* go = GameObject::Create("Loader");
    // A scene load destroys the old scene's objects, and the waiting routine would go with its
    // Runner.
    Object::DontDestroyOnLoad(go);
    auto* r = AddRunner(go);
    r->StartCoroutine(r->LoadsScene());
    t.Step();  // the load happens at the end of this frame
    EXPECT_EQ(r->steps, (std::vector<std::string>{"requested"}));
    t.Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"requested", "loaded:MainMenu"}));
}

TEST(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    TestEngine t;
    GameObject* go = GameObject::Create("Off");
    auto* r = AddRunner(go);
    // The component was added while the object was active, so the refusal depends on the state at
    // the time of the start.
    go->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(r->Forever()));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "inactive"));
}

}  // namespace
