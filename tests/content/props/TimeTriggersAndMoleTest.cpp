// The time triggers on the fake clock and the mole on its real template.
#include <string>
#include <vector>

#include "content/props/MoleController.h"
#include "content/props/PropsTimeTrigger.h"
#include "content/props/TimeTrigger.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Time tolerance for the checks below. Events are raised while a frame runs, so one that falls due
// between two frames is recorded up to 0.02 s late.
constexpr float kFrame = 0.02f;

// Both kinds of trigger write their events into one list, fired, as a letter and a time. A test
// sets the trigger up, calls Begin once to run the first frame and fix the zero point, steps the
// clock, then compares the letters and the times.
class TimeTriggerTest : public ContentTestWorld {
protected:
    struct Fired {
        char what;  // 'R'ise or 'D'own
        float at;   // seconds since the trigger's first frame
    };

    // Sets the three times and adds the listeners before any frame has run. A test can still
    // change further fields on the returned trigger until it calls Begin.
    TimeTrigger* Trigger(float initialDelay, float enableTime, float cooldownTime) {
        GameObject* go = GameObject::Create("Trigger");
        auto* trigger = go->AddComponent<TimeTrigger>();
        trigger->initialDelay = initialDelay;
        trigger->enableTime = enableTime;
        trigger->cooldownTime = cooldownTime;
        trigger->OnTriggerRise.AddListener([this] { fired.push_back({'R', Now()}); });
        trigger->OnTriggerDown.AddListener([this] { fired.push_back({'D', Now()}); });
        return trigger;
    }
    // Runs the first frame, where the trigger starts.
    void Begin() {
        // The step comes before start is set, so an event raised in this very frame is recorded
        // with start still 0. For such events the tests look only at the letter.
        Steps(1);
        start = Time::time();
    }
    float Now() const { return Time::time() - start; }
    // Joins the letters in firing order and drops the times, so "RDRD" means two full rounds.
    std::string Timeline() const {
        std::string s;
        for (const Fired& f : fired) s += f.what;
        return s;
    }

    std::vector<Fired> fired;
    float start = 0;
};

TEST_F(TimeTriggerTest, RisesGoesDownAndRisesAgainOnSchedule) {
    Trigger(2, 1, 3);
    Begin();
    t.StepSeconds(7.5);
    ASSERT_EQ(Timeline(), "RDRD");
    // First rise after the delay of 2, down 1 later at 3, rise after the cooldown of 3 at 6, down
    // at 7. The next rise would be due at 10, outside the 7.5 s run.
    const float expected[] = {2, 3, 6, 7};
    for (size_t i = 0; i < fired.size(); ++i)
        EXPECT_NEAR(fired[i].at, expected[i], kFrame + 1e-4f) << i;
}

TEST_F(TimeTriggerTest, RiseOnStartRisesInTheFirstFrame) {
    TimeTrigger* trigger = Trigger(5, 1, 1);
    // Has to be set before Begin, because the trigger starts in the first frame. The delay of 5 s
    // is then skipped, and the down follows 1 s after the start.
    trigger->riseOnStart = true;
    Begin();
    ASSERT_EQ(Timeline(), "R");
    t.StepSeconds(1.1);
    EXPECT_EQ(Timeline(), "RD");
}

TEST_F(TimeTriggerTest, AlwaysRiseRisesOnceAndNeverGoesDown) {
    TimeTrigger* trigger = Trigger(0.5f, 1, 1);
    trigger->alwaysRise = true;
    Begin();
    // Long enough to tell the difference: without alwaysRise these times would give a down at 1.5
    // s and another rise at 2.5 s.
    t.StepSeconds(10);
    EXPECT_EQ(Timeline(), "R");
}

TEST_F(TimeTriggerTest, InterruptCancelsThePendingDownAndRisesAfterTheCooldown) {
    TimeTrigger* trigger = Trigger(0, 2, 3);
    Begin();
    t.StepSeconds(0.5);
    ASSERT_EQ(Timeline(), "R");
    float interruptedAt = Now();
    trigger->InterruptOnDownEvent();
    // Runs from about 0.5 s to 3.0 s: past the down that was due at 2 s, but short of the rise now
    // due at about 3.5 s.
    t.StepSeconds(2.5);
    EXPECT_EQ(Timeline(), "R") << "no down event";
    t.StepSeconds(0.6);
    ASSERT_EQ(Timeline(), "RR");
    // The cooldown counts from the interrupt. Counted from the cancelled down it would end at 2 +
    // 3 = 5 s.
    EXPECT_NEAR(fired[1].at, interruptedAt + 3, kFrame + 1e-4f);
}

TEST_F(TimeTriggerTest, DisableStopsAndEnableStartsAgain) {
    TimeTrigger* trigger = Trigger(1, 1, 1);
    Begin();
    t.StepSeconds(1.5);
    ASSERT_EQ(Timeline(), "R");
    // At 1.5 s the trigger is up with its down due at 2 s. Disabling has to drop that down as well
    // as the later rises.
    trigger->DisableTrigger();
    t.StepSeconds(5);
    EXPECT_EQ(Timeline(), "R");
    // The initial delay and the cooldown are both 1 s here, so this shows that the trigger rises
    // again within 1.1 s, not which of the two it waited for.
    trigger->EnableTrigger();
    t.StepSeconds(1.1);
    EXPECT_EQ(Timeline(), "RR");
}

TEST_F(TimeTriggerTest, PropsTriggerFiresAfterItsDelayAtItsInterval) {
    GameObject* go = GameObject::Create("Props");
    auto* trigger = go->AddComponent<PropsTimeTrigger>();
    // These fields are set after the component was added and still count, so the trigger must not
    // read them before its first frame.
    trigger->startOnAwake = true;
    trigger->startDelay = 1;
    trigger->intervalTime = 0.5f;
    trigger->timeTriggerEvent.AddListener([this] { fired.push_back({'F', Now()}); });
    Begin();
    // Leaves room for the firings at 1, 1.5 and 2 s, but not for the one at 2.5 s.
    t.StepSeconds(2.1);
    ASSERT_EQ(fired.size(), 3u);
    const float expected[] = {1, 1.5f, 2};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(fired[i].at, expected[i], kFrame + 1e-4f) << i;

    trigger->StopTriggering();
    t.StepSeconds(2);
    EXPECT_EQ(fired.size(), 3u) << "stopped";

    fired.clear();
    trigger->StartTriggering();
    float startedAt = Now();
    // Covers the delay of 1 s but not the next firing at 1.5 s. If only the interval were waited,
    // there would be two firings, at 0.5 and 1 s.
    t.StepSeconds(1.1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0].at, startedAt + 1, kFrame + 1e-4f) << "a new start waits the delay again";
}

TEST_F(TimeTriggerTest, PropsTriggerWithoutStartOnAwakeWaitsForAStart) {
    GameObject* go = GameObject::Create("Props");
    auto* trigger = go->AddComponent<PropsTimeTrigger>();
    // startOnAwake keeps its default and StartTriggering is not called, so the interval never
    // starts to count.
    trigger->intervalTime = 0.2f;
    trigger->timeTriggerEvent.AddListener([this] { fired.push_back({'F', Now()}); });
    Begin();
    t.StepSeconds(1);
    EXPECT_TRUE(fired.empty());
}

// Each test gets a fresh mole from its template, standing at y = -4. No frame has run when the
// constructor ends, so a test of the schedule has to step the world first.
class MoleTest : public ContentTestWorld {
protected:
    MoleTest() {
        MainCamera();
        mole = Spawn("Prefabs/Props/Mole", {0, -4})->GetComponent<MoleController>();
    }
    // Matches part of the clip's name and counts over the whole list of played sounds, so the
    // counts grow through a test.
    int Played(const std::string& clip) {
        int n = 0;
        for (const PlayedSound& s : Audio().played())
            if (s.clip.find(clip) != std::string::npos) ++n;
        return n;
    }
    MoleController* mole = nullptr;
};

TEST_F(MoleTest, StartsHiddenBelowGround) {
    ASSERT_TRUE(mole->body && mole->timeTrigger);
    EXPECT_FLOAT_EQ(mole->maxMovementSize, 1.6f);
    EXPECT_EQ(mole->body->transform()->localPosition(), (Vector3{0, -1.6f, 0}));
}

TEST_F(MoleTest, HeightFollowsTheTweenValue) {
    struct Case {
        float v;
        float y, h;
        bool cap;
    };
    // targetSize 2, sprite height 1.6, cap hidden from 0.9 under ground up.
    const Case cases[] = {
        {0, -1.6f, 1.6f, true}, {0.25f, -1.1f, 1.6f, true}, {0.5f, -0.6f, 1.6f, false},
        {0.8f, 0, 1.6f, false}, {1, 0, 2, false},           {1.1f, 0, 2.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        mole->SetHeight(c.v);
        EXPECT_NEAR(mole->body->transform()->localPosition().y, c.y, 1e-5f);
        EXPECT_NEAR(mole->body->size().y, c.h, 1e-5f);
        EXPECT_NEAR(mole->body->size().x, 1, 1e-5f);
        EXPECT_NEAR(mole->collider->size().y, c.h, 1e-5f);
        // Half the height as offset keeps the collider's lower edge at the body's origin while it
        // grows.
        EXPECT_NEAR(mole->collider->offset().y, c.h / 2, 1e-5f);
        EXPECT_EQ(mole->cap->activeSelf(), c.cap);
    }
}

TEST_F(MoleTest, ComesOutAndGoesBackOnItsSchedule) {
    // The template: first rise after 1 s, out for 2 s, down for 2 s.
    Steps(1);
    // The rise at 1 s leaves half a second for the mole to come fully out, well before the down at
    // 3 s.
    t.StepSeconds(1.5);
    EXPECT_EQ(Played("mole_appear"), 1);
    EXPECT_NEAR(mole->body->transform()->localPosition().y, 0, 1e-4f);
    EXPECT_FALSE(mole->cap->activeSelf());
    // Now at 3.5 s: the down came at 3 s and the hide has ended, while the next rise is due only
    // at 5 s.
    t.StepSeconds(2);
    EXPECT_EQ(Played("mole_hide"), 1);
    EXPECT_NEAR(mole->body->transform()->localPosition().y, -1.6f, 1e-4f);
    EXPECT_TRUE(mole->cap->activeSelf());
    EXPECT_FALSE(mole->groundParticles->isPlaying()) << "stopped when the hide ends";
}

TEST_F(MoleTest, AHitWhileHidingKeepsTheHideButReschedulesAndPuffs) {
    Steps(1);
    t.StepSeconds(1.5);
    std::vector<float> values;
    // Records the hide tween's values, which fall as the mole sinks. A restarted hide would show
    // as a jump back up.
    mole->hideTween.update.Add(Delegate<float>([&](float v) { values.push_back(v); }));
    // Hides the mole by hand, before the schedule's down at 3 s, so that the hit lands in the
    // middle of a running hide.
    mole->HideMole(false);
    t.StepSeconds(0.1);
    ASSERT_TRUE(mole->hideTween.isBusy);
    float before = values.back();
    mole->OnMoleHit({1, 0});
    float hitAt = Time::time();
    Steps(1);
    EXPECT_LE(values.back(), before) << "the hide goes on, not from the top again";
    EXPECT_EQ(Played("mole_hit"), 1);
    EXPECT_EQ(Played("mole_hide"), 2) << "the hit plays the hide sound again";
    EXPECT_TRUE(mole->dustParticles->isPlaying());
    EXPECT_FLOAT_EQ(mole->dustParticles->shape.scale.z, 2);
    Vector3 dust = mole->dustParticles->transform()->position();
    Vector3 body = mole->body->transform()->position();
    EXPECT_NEAR(dust.x, body.x, 1e-4f);
    // The body goes on sinking in the step after the hit, so y gets a wider tolerance than x.
    EXPECT_NEAR(dust.y, body.y + 1, 0.1f);

    // The pending down of the schedule is gone; the next rise is the cooldown after the hit.
    t.StepUntil([&] { return Played("mole_appear") == 2; }, 5);
    // Left alone, the template's schedule would rise next at 5 s. The hit at about 1.6 s moves
    // that to about 3.6 s.
    EXPECT_NEAR(Time::time() - hitAt, 2, kFrame * 2);
}

TEST_F(MoleTest, ABulletHitsItThroughTheRelay) {
    Steps(1);
    t.StepSeconds(1.5);
    // Starts 2 units to the left and 1 above the mole's base, inside the height of 2 it has when
    // fully out. At speed 15 it arrives in under 0.15 s, and without gravity it keeps its height.
    Rigidbody2D* bullet = Box("Bullet", "Bullet", {-2, -3}, {0.2f, 0.2f});
    bullet->SetGravityScale(0);
    bullet->SetVelocity({15, 0});
    t.StepSeconds(0.5);
    EXPECT_EQ(Played("mole_hit"), 1);
    // Half a second on, the hide may still be running or already be over, so either state passes.
    EXPECT_TRUE(mole->hideTween.isBusy || mole->body->transform()->localPosition().y < -1);
}

}  // namespace
