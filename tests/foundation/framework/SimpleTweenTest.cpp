/*
 * Drives SimpleTween frame by frame and checks the values it reports, when it completes and how
 * its easing curves run. The fixture sets up a linear tween from 0 to 10 over one second, and its
 * callbacks record each reported value and count completions. Start hands the run to a Runner
 * component, and each engine step then moves it on by a quarter second. The curve tests need no
 * engine and call Evaluate directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "foundation/framework/SimpleTween.h"
#include "tests/support/GameTestEngine.h"

namespace {

using Ease = SimpleTween::Ease;

class Runner : public MonoBehaviour {};

// Quarter-second frames keep the sampled times exact.
class SimpleTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<Runner>("Tests.Runner");
        runner = GameObject::Create("Runner")->AddComponent<Runner>();
        tween.easeFunction = Ease::Linear;
        tween.from = 0;
        tween.to = 10;
        tween.time = 1;
        // Both callbacks capture the fixture, which owns the tween as a member, so they cannot be
        // called after it is gone.
        tween.update.Add(Action<float>::Handler([this](float v) { values.push_back(v); }));
        tween.completed.Add(Action<>::Handler([this] { ++completions; }));
    }

    // At 0.25 seconds a frame, a run of one second takes four steps, and sums of 0.25 are exact in
    // binary, so the tests can compare floats with ==.
    GameTestEngine t{TestEngine::Options{.frameSeconds = 0.25}};
    Runner* runner = nullptr;
    SimpleTween tween;
    std::vector<float> values;
    int completions = 0;
};

TEST(SimpleTweenEaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The list is kept by hand, so a new ease must be added here to be covered. The midpoint check
    // below also leans on the enum's numbers: it treats multiples of three as the in-out curves,
    // so inserting a value in the middle would change which curves it picks.
    const Ease eases[] = {
        Ease::Linear,           Ease::EaseInQuad,     Ease::EaseOutQuad,     Ease::EaseInOutQuad,
        Ease::EaseInCubic,      Ease::EaseOutCubic,   Ease::EaseInOutCubic,  Ease::EaseInQuart,
        Ease::EaseOutQuart,     Ease::EaseInOutQuart, Ease::EaseInQuint,     Ease::EaseOutQuint,
        Ease::EaseInOutQuint,   Ease::EaseInSine,     Ease::EaseOutSine,     Ease::EaseInOutSine,
        Ease::EaseInCirc,       Ease::EaseOutCirc,    Ease::EaseInOutCirc,   Ease::EaseInExpo,
        Ease::EaseOutExpo,      Ease::EaseInOutExpo,  Ease::EaseInElastic,   Ease::EaseOutElastic,
        Ease::EaseInOutElastic, Ease::EaseInBack,     Ease::EaseOutBack,     Ease::EaseInOutBack,
        Ease::EaseInBounce,     Ease::EaseOutBounce,  Ease::EaseInOutBounce,
    };
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(SimpleTween::Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(SimpleTween::Evaluate(ease, 1), 1, 1e-6);
        // The middle of every symmetric in-out curve is one half.
        if (ease >= Ease::EaseInOutQuad && static_cast<int>(ease) % 3 == 0) {
            EXPECT_NEAR(SimpleTween::Evaluate(ease, 0.5f), 0.5f, 1e-5);
        }
    }
}

TEST(SimpleTweenEaseTest, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::EaseInQuad, 0.5f, 0.25f},        {Ease::EaseOutQuad, 0.5f, 0.75f},
        {Ease::EaseInCubic, 0.5f, 0.125f},      {Ease::EaseOutCubic, 0.5f, 0.875f},
        {Ease::EaseOutExpo, 0.5f, 0.96875f},    {Ease::EaseInExpo, 0.5f, 0.03125f},
        {Ease::EaseOutBounce, 0.5f, 0.765625f}, {Ease::EaseInBack, 0.5f, -0.0876975f},
        {Ease::EaseOutSine, 0.5f, 0.7071068f},
    };
    // The expected values follow from the usual formulas. EaseOutCubic is 1 - 0.5^3 = 0.875,
    // EaseInExpo is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125, and EaseInBack dips below zero because it
    // first pulls away from the target.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(SimpleTween::Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

TEST_F(SimpleTweenTest, ForwardRunReportsEachFrameThenEndsAtTo) {
    tween.Start(runner);
    EXPECT_TRUE(tween.isBusy);
    // Three frames reach 0.75 seconds, so the run must not be complete yet; the fourth lands on
    // 1.0.
    t.Step(3);
    EXPECT_EQ(completions, 0);
    t.Step();
    // The value 0 appears twice: once as the report of the starting value, and once as the run's
    // own sample at elapsed time zero. The four frames then add 2.5, 5, 7.5 and 10.
    EXPECT_EQ(values, (std::vector<float>{0, 0, 2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isBusy);
    t.Step(2);
    // Two more frames add nothing, so a finished run no longer reports.
    EXPECT_EQ(values.size(), 6u);
}

TEST_F(SimpleTweenTest, ReverseRunSkipsTheDelayAndEndsAtFrom) {
    // Longer than the four frames stepped below, which cover one second; a reverse run that
    // honoured it could not complete in time.
    tween.delay = 5;
    tween.StartReverse(runner);
    t.Step(4);
    EXPECT_EQ(values, (std::vector<float>{10, 10, 7.5f, 5, 2.5f, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenTest, ZeroTimeReportsFromThenToAndCompletesAtOnce) {
    tween.time = 0;
    tween.Start(runner);
    // No step is taken, so both reports and the completion must happen inside Start itself.
    EXPECT_EQ(values, (std::vector<float>{0, 10}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isBusy);
}

TEST_F(SimpleTweenTest, DelayKeepsReportingFromUntilItRunsOut) {
    tween.delay = 0.5f;
    tween.Start(runner);
    // The delay of 0.5 spans two frames. After the first, only the starting value has been
    // reported.
    t.Step(1);
    EXPECT_EQ(values, (std::vector<float>{0}));
    t.Step(1);  // the delay ends; the run begins in the same step
    EXPECT_EQ(values, (std::vector<float>{0, 0}));
    t.Step(1);
    EXPECT_EQ(values.back(), 2.5f);
}

TEST_F(SimpleTweenTest, OutBackOvershootsAndSettlesExactlyOnTo) {
    tween.easeFunction = Ease::EaseOutBack;
    tween.to = 1;
    tween.time = 2;
    tween.Start(runner);
    // Two seconds at 0.25 a frame make eight steps.
    t.Step(8);
    ASSERT_EQ(completions, 1);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.0f);
    // Compared exactly, not nearly: the last report must be the target itself, without rounding
    // left over from the curve.
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(SimpleTweenTest, StopEndsTheRunAndLeavesIsBusy) {
    tween.Start(runner);
    t.Step();
    tween.Stop(runner);
    size_t reported = values.size();
    // Six frames exceed the one-second run, so a routine still alive would have reported more
    // values and completed.
    t.Step(6);
    EXPECT_EQ(values.size(), reported);
    EXPECT_EQ(completions, 0);
    // A stopped run neither calls completed nor clears isBusy, so the flag alone does not tell
    // callers that a run is still going.
    EXPECT_TRUE(tween.isBusy);
}

TEST_F(SimpleTweenTest, ClearedUpdateCallbacksAreNotCalled) {
    // Clears the recorder that SetUp added. The completed list is separate, and its callback still
    // runs.
    tween.ClearUpdateCallbacks();
    tween.Start(runner);
    t.Step(4);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenTest, TweenThatGoesAwayMidRunStopsItsRoutine) {
    int late = 0;
    {
        // The tween dies at the closing brace while the runner lives on. Its routine must end with
        // it, since a later step would otherwise work on a destroyed tween.
        SimpleTween shortLived;
        shortLived.update.Add(Action<float>::Handler([&](float) { ++late; }));
        shortLived.Start(runner);
    }
    int reported = late;
    t.Step(6);
    EXPECT_EQ(late, reported);
}

TEST_F(SimpleTweenTest, RunnerMissingIsAnErrorNotACrash) {
    // With no runner to carry the routine, Start must report no value and log exactly one error.
    tween.Start(nullptr);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 1);
}

TEST_F(SimpleTweenTest, ContentSetsTheFieldsAndTheEaseByName) {
    auto json = ordered_json::parse(
        R"({"time": 2, "from": 1, "to": 3, "delay": 0.5, "easeFunction": "EaseOutBounce"})");
    SimpleTween read;
    FieldReadContext ctx;
    // The ease arrives as text and is matched to the enum by name, so renaming an enumerator
    // breaks content that uses the old name.
    ReadFields(TypeRegistry::Instance().Get<SimpleTween>(), &read, json, ctx);
    EXPECT_EQ(read.time, 2);
    EXPECT_EQ(read.from, 1);
    EXPECT_EQ(read.to, 3);
    EXPECT_EQ(read.delay, 0.5f);
    EXPECT_EQ(read.easeFunction, Ease::EaseOutBounce);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

}  // namespace
