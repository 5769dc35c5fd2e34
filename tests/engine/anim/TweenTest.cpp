/*
 * Runs tweens on a fake clock and checks the values they report, when they complete and what ends
 * them early. A tween is started by a static call, shaped by chained setters and then advanced by
 * the engine's steps through the animation module, which the fixture installs. The first step
 * after the start, or after a delay, reports the start value, so a tween of 0.5 s needs five steps
 * of 0.125 s. Callbacks are either lambdas or reflected methods named by a string, the reason the
 * fixture registers its helper types.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

namespace {

// A panel that, like the game's animators, takes each value and the end by method name.
class Fader : public MonoBehaviour {
public:
    std::vector<float> values;
    int completions = 0;
    void SetProgress(float v) { values.push_back(v); }
    void Finished() { ++completions; }
    static void Reflect(TypeBuilder<Fader>& b) {
        // Named callbacks are found by these strings. SetProgress takes the value and Finished
        // takes nothing, which decides where each can be used.
        b.Method("SetProgress", &Fader::SetProgress).Method("Finished", &Fader::Finished);
    }
};

// A graphic of its own kind, found through its "color" field.
class Swatch : public Component {
public:
    Color color = Color::white();
    static void Reflect(TypeBuilder<Swatch>& b) { b.Field("color", &Swatch::color); }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : t(Options()) {
        TypeRegistry::Instance().Register<Fader>("Tests.Fader");
        TypeRegistry::Instance().Register<Swatch>("Tests.Swatch");
        AnimationModule::Install(t.engine());
    }
    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.frameSeconds = 0.125;  // exact in binary: no drift on the fake clock
        return o;
    }
    Fader* MakeFader() { return GameObject::Create("Panel")->AddComponent<Fader>(); }

    TestEngine t;
};

TEST_F(TweenTest, LinearValueTweenReportsEachFrameAndEndsExactlyOnTheEnd) {
    Fader* f = MakeFader();
    Tween::Value(f->gameObject(), 0.0f, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetOnUpdate(f, "SetProgress")
        .SetOnComplete(f, "Finished");
    // Frames at 0, 0.125, 0.25, 0.375 and 0.5 s give five values; the sixth step shows that a
    // finished tween reports nothing more.
    t.Step(6);
    ASSERT_EQ(f->values.size(), 5u);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(f->values[i], expected[i], 1e-5f) << i;
    // Checked again without tolerance: the end value is set exactly and is not the result of
    // rounding.
    EXPECT_EQ(f->values.back(), 1.0f);
    EXPECT_EQ(f->completions, 1);
    EXPECT_TRUE(AnimationModule::Require().tweens().empty());
}

TEST_F(TweenTest, DefaultsAreOneSecondOfEaseOutExpo) {
    std::vector<float> seen;
    bool completed = false;
    // A null target is accepted, and such a tween runs without belonging to an object.
    Tween::Value(nullptr, 0.0f, 1.0f)
        .SetOnUpdate([&](float v) { seen.push_back(v); })
        .SetOnComplete([&] { completed = true; });
    t.Step(5);  // zero, then 0.5 s
    EXPECT_NEAR(seen.back(), Evaluate(Ease::OutExpo, 0.5f), 1e-5f);
    // Nine steps in all reach 1 s, the default duration.
    t.Step(4);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DelayWithholdsValuesUntilItRunsOut) {
    Fader* f = MakeFader();
    Tween::Value(f, 2.0f, 4.0f, 1.0f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear)
        .SetOnUpdate(f, "SetProgress");
    // These frames lie at 0 and 0.125 s, inside the delay.
    t.Step(2);
    EXPECT_TRUE(f->values.empty());
    t.Step(1);  // the delay ends on this frame
    ASSERT_EQ(f->values.size(), 1u);
    EXPECT_NEAR(f->values[0], 2.0f, 1e-5f);
    // Half of the 1 s duration has passed since the delay ended: 2 + (4 - 2) * 0.5 = 3.
    t.Step(4);
    EXPECT_NEAR(f->values.back(), 3.0f, 1e-5f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallingBack) {
    Fader* f = MakeFader();
    int updatesAfter = 0;
    bool destroyed = false;
    bool completed = false;
    Tween::Value(f->gameObject(), 0.0f, 1.0f, 1.0f)
        .SetOnUpdate([&](float) { updatesAfter += destroyed; })
        .SetOnComplete([&] { completed = true; });
    t.Step(3);
    Object::Destroy(f->gameObject());
    t.Step(1);  // destruction takes effect at the end of this frame
    destroyed = true;
    t.StepSeconds(2);
    EXPECT_EQ(updatesAfter, 0);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(AnimationModule::Require().tweens().empty());
}

TEST_F(TweenTest, DestroyedReceiverOfNamedCallbacksEndsTheTweenToo) {
    Fader* f = MakeFader();
    GameObject* other = GameObject::Create("Other");
    // The tween belongs to one object and calls methods on another, so it depends on the life of
    // both.
    Tween::Value(other, 0.0f, 1.0f, 1.0f)
        .SetOnUpdate(f, "SetProgress")
        .SetOnComplete(f, "Finished");
    t.Step(2);
    Object::Destroy(f->gameObject());
    t.StepSeconds(2);
    EXPECT_FALSE(Tween::IsTweening(other));
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesDoNot) {
    struct Case {
        bool realTime;
        bool moves;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.realTime ? "real time" : "scaled time");
        Time::SetTimeScale(0);
        // No value of the tween is -1, so a 0 at the end shows that the scaled tween did report
        // its start and then stood still.
        float last = -1;
        bool completed = false;
        uint64_t id = Tween::Value(nullptr, 0.0f, 1.0f, 0.5f)
                          .SetUseRealTime(c.realTime)
                          .SetOnUpdate([&](float v) { last = v; })
                          .SetOnComplete([&] { completed = true; })
                          .id();
        t.StepSeconds(1);
        EXPECT_EQ(completed, c.moves);
        EXPECT_EQ(last, c.moves ? 1.0f : 0.0f);
        Time::SetTimeScale(1);
        // The callbacks refer to variables of this pass of the loop, so a tween that is still
        // running must be cancelled before they go out of scope.
        Tween::Cancel(id);
        t.Step();
    }
}

TEST_F(TweenTest, PingPongReturnsToItsStartAndCountsBothWays) {
    GameObject* go = GameObject::Create("Hand");
    go->transform()->SetPosition({1, 2, 0});
    int completions = 0;
    // The duration is that of one pass, so two loops take 1 s: there in 0.5 s and back in another
    // 0.5 s.
    Tween::Move(go, {3, 2, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::PingPong)
        .SetOnComplete([&] { ++completions; });
    t.Step(5);  // there
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 1e-5f);
    t.Step(2);
    EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-5f);
    t.Step(2);  // and back
    // Compared exactly: the way back ends on the stored start. The whole tween completes once, not
    // once per pass.
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 0));
    EXPECT_EQ(completions, 1);
    t.StepSeconds(1);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 0));
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    for (LoopType type : {LoopType::Restart, LoopType::PingPong}) {
        float last = -1;
        bool completed = false;
        uint64_t id = Tween::Value(nullptr, 0.0f, 1.0f, 0.375f)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, type)
                          .SetOnUpdate([&](float v) { last = v; })
                          .SetOnComplete([&] { completed = true; })
                          .id();
        t.Step(11);  // 1.25 s: a third into the fourth pass, which a ping-pong runs backwards
        EXPECT_FALSE(completed);
        EXPECT_TRUE(Tween::IsTweening(id));
        // Three passes take 1.125 s, and the remaining 0.125 s is a third of the next one: 1/3
        // going forwards, 1 - 1/3 going backwards.
        EXPECT_NEAR(last, type == LoopType::Restart ? 1.0f / 3 : 2.0f / 3, 1e-5f);
        // Cancelling is what ends an endless tween, and it must happen while the variables its
        // callbacks write to still exist.
        Tween::Cancel(id);
        t.Step();
        EXPECT_FALSE(Tween::IsTweening(id));
    }
}

TEST_F(TweenTest, CancelAllOfAnObjectEndsTheTweensOfItsComponentsWithoutCompletion) {
    Fader* f = MakeFader();
    GameObject* bystander = GameObject::Create("Bystander");
    int completions = 0;
    Tween::Value(f, 0.0f, 1.0f, 0.5f).SetOnComplete([&] { ++completions; });
    Tween::Scale(f->gameObject(), {2, 2, 2}, 0.5f).SetOnComplete([&] { ++completions; });
    // Counts 10 where the others count 1, so the sum tells who completed: exactly 10 means the
    // bystander alone.
    Tween::Value(bystander, 0.0f, 1.0f, 0.5f).SetOnComplete([&] { completions += 10; });
    t.Step(2);
    // Reaches both the tween started on the component and the one started on its object.
    Tween::CancelAll(f->gameObject());
    EXPECT_FALSE(Tween::IsTweening(f->gameObject()));
    t.StepSeconds(1);
    EXPECT_EQ(completions, 10);
}

TEST_F(TweenTest, TransformShortcutsReachTheirTargetsExactly) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("Child", parent->transform());
    // 0.3 s is no multiple of the frame, so the last update comes at 0.375 s. Progress must be
    // held at the end for the exact comparisons below to pass.
    Tween::MoveLocal(go, {1, 1, 0}, 0.3f);
    Tween::Scale(go, {0, 0, 1}, 0.3f).SetEase(Ease::OutBack);
    // SetFrom gives the start value explicitly instead of taking it from the transform.
    Tween::Rotate(go, 45, 0.3f).SetFrom(0.0f);
    t.StepSeconds(0.5);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 1, 0));
    // The parent stands at x = 10, so a local x of 1 is 11 in the world; a mix-up of the two
    // spaces would show here.
    EXPECT_EQ(go->transform()->position(), Vector3(11, 1, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 45);
}

TEST_F(TweenTest, OvershootingEasesGoPastTheEnd) {
    float highest = 0;
    // OutBack is about 1.088 at its middle, and the frame at 0.5 s samples just that point.
    Tween::Value(nullptr, 0.0f, 1.0f, 1.0f).SetEase(Ease::OutBack).SetOnUpdate([&](float v) {
        highest = std::max(highest, v);
    });
    t.StepSeconds(1.5);
    EXPECT_GT(highest, 1.05f);
}

TEST_F(TweenTest, ShakeRotationWandersAndEndsWhereItStarted) {
    GameObject* go = GameObject::Create("Fist");
    go->transform()->SetLocalEulerAngles({0, 0, 30});
    float widest = 0;
    // The callback receives the angle itself, not the offset, so the starting 30 degrees are taken
    // off.
    Tween::ShakeRotation(go, {5, 5, 5}, 1.0f).SetOnUpdate([&](float angle) {
        widest = std::max(widest, std::fabs(angle - 30));
    });
    t.StepSeconds(1.2);
    EXPECT_GT(widest, 1.0f);
    // The strength of 5 degrees bounds the swing to either side.
    EXPECT_LE(widest, 5.0f);
    EXPECT_FLOAT_EQ(go->transform()->localEulerAngles().z, 30);
}

TEST_F(TweenTest, AlphaAndTintDriveASpriteRendererOrAnyColourField) {
    GameObject* sprite = GameObject::Create("Zone");
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    sr->SetColor({1, 0, 0, 1});
    GameObject* other = GameObject::Create("Swatch");
    auto* swatch = other->AddComponent<Swatch>();

    // The sprite's alpha is already 1, so without SetFrom the tween would run from 1 to 1 and show
    // no change.
    Tween::Alpha(sprite, 1, 0.2f).SetFrom(0.0f).SetEase(Ease::Linear);
    // Tint drives all four channels, alpha included, where Alpha leaves red, green and blue as
    // they are.
    Tween::Tint(other, {0, 0, 1, 0.5f}, 0.2f);
    t.Step();
    EXPECT_EQ(sr->color(), Color(1, 0, 0, 0));
    t.StepSeconds(0.3);
    EXPECT_EQ(sr->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(swatch->color, Color(0, 0, 1, 0.5f));
}

TEST_F(TweenTest, AlphaCanvasFadesACanvasGroup) {
    GameObject* panel = GameObject::Create("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Tween::AlphaCanvas(panel, 0, 0.5f).SetEase(Ease::Linear);
    // 0.25 s of 0.5 s: the group has faded halfway from its full alpha of 1.
    t.Step(3);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    t.Step(2);
    EXPECT_EQ(group->alpha(), 0);
}

TEST_F(TweenTest, NothingToFadeOrNoSuchMethodIsLoggedAndHarmless) {
    GameObject* bare = GameObject::Create("Bare");
    Fader* f = MakeFader();
    // The chain goes on after the failed fade, so the setters must accept a tween that will not
    // run.
    Tween::Alpha(bare, 0, 1).SetOnComplete(f, "Finished");
    Tween::Value(f, 0.0f, 1.0f, 0.1f)
        .SetOnUpdate(f, "NoSuchMethod")
        .SetOnComplete(f, "SetProgress");
    // Checked before any step: these errors are logged while the tween is set up, not when a
    // callback falls due.
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "'Bare' has nothing to fade"));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "no method 'NoSuchMethod'"));
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "SetProgress takes an argument"));
    t.StepSeconds(1.5);
    // Finished was attached to the fade alone, so a tween that had nothing to fade does not report
    // completion either.
    EXPECT_EQ(f->completions, 0);
}

TEST_F(TweenTest, TweensStartedFromACompletionChainOn) {
    GameObject* go = GameObject::Create("Hand");
    // The new tween is added while the module is still handling the finished one. The pointer is
    // captured by value, because the callback runs long after this statement ends.
    Tween::Move(go, {1, 0, 0}, 0.2f).SetOnComplete([go] { Tween::Move(go, {1, 1, 0}, 0.2f); });
    t.StepSeconds(1);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 0));
}

}  // namespace
