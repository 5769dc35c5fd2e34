/*
 * Plays named animations on a SkeletonAnimation with a fake clock and checks when their events and
 * completions are raised. The fixture installs the animation module, defines two animations and
 * writes each event to a journal with its time, so a test can compare order and timing as text.
 * SetAnimation returns an entry that carries the completion listeners of that one play. A test
 * that reads journal times must call Begin just before its first SetAnimation.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/support/TestEngine.h"

namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() : t(Options()) {
        AnimationModule::Install(t.engine());
        GameObject* go = GameObject::Create("ArkebuzMan");
        skeleton = go->AddComponent<SkeletonAnimation>();
        // Each has a name, a length in seconds, its timed events and a clip. The clip is null
        // here, so these two test timing alone. Both of shoot's events share one name, so they
        // differ only by time.
        skeleton->animations = {
            {"idle", 1.0f, {}, nullptr},
            {"shoot", 0.75f, {{"fire", 0.25f}, {"fire", 0.5f}}, nullptr},
        };
        // Added to the skeleton and not to an entry, so it hears the events of whichever animation
        // plays.
        skeleton->AddEventListener([this](TrackEntry& e, const std::string& name) {
            journal.push_back(At() + " " + e.animationName() + ":" + name);
        });
    }
    static TestEngine::Options Options() {
        TestEngine::Options o;
        o.frameSeconds = 0.125;
        return o;
    }
    // Seconds since the first play, on the fake clock.
    std::string At() {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.3f", t.engine().timeState().unscaledTime - start);
        return buf;
    }
    // A new play spends its first frame at time zero, so the origin lies one frame ahead of now.
    // An event at 0.25 s is then journaled as "0.250".
    void Begin() { start = t.engine().timeState().unscaledTime + 0.125; }

    TestEngine t;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> journal;
    double start = 0;
};

TEST_F(SkeletonAnimationTest, OncePlayRaisesItsEventsThenCompletesAtItsEnd) {
    Begin();
    auto entry = skeleton->SetAnimation(0, "shoot", false);
    entry->AddCompleteListener([this](TrackEntry& e) {
        journal.push_back(At() + " complete " + e.animationName());
        // Replaces the track from inside the completion callback. Idle has no events and this
        // listener belongs to the shoot entry, so nothing is journaled afterwards.
        skeleton->SetAnimation(0, "idle", true);
    });
    t.StepSeconds(2);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "0.250 shoot:fire");
    EXPECT_EQ(journal[1], "0.500 shoot:fire");
    EXPECT_EQ(journal[2], "0.750 complete shoot");
    EXPECT_EQ(journal.size(), 3u);
    // The entry can still be read after idle has taken its place on the track.
    EXPECT_TRUE(entry->isComplete());
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
}

TEST_F(SkeletonAnimationTest, LoopingPlayCompletesEveryPass) {
    Begin();
    int completions = 0;
    skeleton->SetAnimation(0, "shoot", true)->AddCompleteListener([&](TrackEntry&) {
        ++completions;
    });
    // These are 19 frames: one at zero and 18 that cover 2.25 s = 3 * 0.75 s, so the third
    // completion falls on the last of them.
    t.StepSeconds(2.375);  // the zero frame, then three passes
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(SkeletonAnimationTest, ReplacedPlayRaisesNothingMore) {
    Begin();
    bool completed = false;
    skeleton->SetAnimation(0, "shoot", false)->AddCompleteListener([&](TrackEntry&) {
        completed = true;
    });
    // Three steps reach 0.25 s, which raises the first fire but not the second at 0.5 s.
    t.StepSeconds(0.375);
    skeleton->SetAnimation(0, "idle", false);
    t.StepSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(journal, (std::vector<std::string>{"0.250 shoot:fire"}));
}

TEST_F(SkeletonAnimationTest, ListenersWithADestroyedOwnerAreDropped) {
    GameObject* owner = GameObject::Create("Weapon");
    int heard = 0;
    skeleton->AddEventListener([&](TrackEntry&, const std::string&) { ++heard; }, owner);
    skeleton->SetAnimation(0, "shoot", true);
    t.StepSeconds(0.375);
    EXPECT_EQ(heard, 1);
    // The next frame is at 0.375 s and has no event, so the owner is gone before the second fire
    // is due.
    Object::Destroy(owner);
    t.StepSeconds(1);
    EXPECT_EQ(heard, 1);
}

TEST_F(SkeletonAnimationTest, AClipGivesThePlayItsLook) {
    skeleton->animations.push_back(
        {"wave",
         1.0f,
         {},
         AnimationClip::FromJson(ordered_json::parse(R"({"curves": [{"property": "rotation",
            "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 20}]}]})"),
                                 "wave.json")});
    skeleton->SetAnimation(0, "wave", true);
    // Half a second into the pass gives 20 * 0.5 = 10 degrees. Eight more steps are exactly one
    // pass, so the same pose must return.
    t.Step(5);
    EXPECT_FLOAT_EQ(skeleton->transform()->localEulerAngles().z, 10);
    t.Step(8);  // the next pass
    EXPECT_FLOAT_EQ(skeleton->transform()->localEulerAngles().z, 10);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsLoggedAndNeverPlays) {
    auto entry = skeleton->SetAnimation(0, "dance", false);
    // Even an unknown name yields an entry, so callers can add listeners without a null check.
    ASSERT_NE(entry, nullptr);
    bool completed = false;
    entry->AddCompleteListener([&](TrackEntry&) { completed = true; });
    t.StepSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "animation 'dance' not found"));
}

}  // namespace
