// Electric fences of real posts: how many arcs a fence lays, how posts switch by timer, what a
// body in an arc receives every step, and posts that ride walkers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/hazards/ElectricWall.h"
#include "content/hazards/ElectricWallSegment.h"
#include "content/props/BalloonBehaviour.h"
#include "content/props/Guideway.h"
#include "content/props/GuidewayWalker.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/GameActions.h"
#include "tests/content/hazards/HazardTestWorld.h"

namespace {

// Builds electric fences from the post template, or spawns finished fence templates, and checks
// the arcs between posts after stepping the world. Fence() assembles a fence while it is inactive
// and then wakes it, Post() and ArcShown() read its state, and ExpectArc() compares one arc with
// the two points it should join. Harm is judged through receivers whose call counts keep growing,
// so a test either steps a fresh receiver a known number of times or compares the counts around a
// single step. The expected times rest on a fixed step of 0.02 s.
constexpr float kGfxOffset = -0.1f;  // the post template's extra arc length

class FenceTest : public HazardTestWorld {
protected:
    using Configure = std::function<void(ElectricWallSegment&, int)>;

    // A fence of template posts, set up as content would before they wake.
    ElectricWall* Fence(const std::vector<Vector2>& posts, bool closed,
                        const Configure& configure = {}) {
        GameObject* holder = GameObject::Create("Holder");
        // The holder stays inactive until the fence is complete, so nothing below it wakes while
        // posts are still being added and configured.
        holder->SetActive(false);
        GameObject* go = GameObject::Create("Fence", holder->transform());
        auto* wall = go->AddComponent<ElectricWall>();
        wall->closed = closed;
        wall->killMask = LayerMask::GetMask({"Enemy", "DynamicPhysicalObject"});
        wall->killAreaSize = 0.1f;
        std::shared_ptr<Prefab> post = Resources::Load<Prefab>("Prefabs/Hazards/FencePost");
        for (size_t i = 0; i < posts.size(); ++i) {
            // Posts become children of the fence in path order. Nothing here fills the wall's
            // segments; the wall gathers them itself, and Post() relies on their order matching
            // this loop.
            GameObject* p = Instantiate(post, Vector3(posts[i]), 0, go->transform());
            p->SetName("Post_" + std::to_string(i));
            // An empty std::function must not be called, as that throws, so fences without a
            // configure step skip it.
            if (configure) configure(*p->GetComponent<ElectricWallSegment>(), static_cast<int>(i));
        }
        holder->SetActive(true);
        return wall;
    }
    // Takes no care of the range: i must be below the number of posts, and the holder must have
    // been activated first.
    static ElectricWallSegment* Post(ElectricWall* wall, int i) {
        return wall->segments[static_cast<size_t>(i)].get();
    }
    static bool ArcShown(ElectricWallSegment* post) {
        return post->electricity->gameObject()->activeInHierarchy();
    }
    // The arc of post from `from` to `to`, as the fence lays it.
    static void ExpectArc(ElectricWallSegment* post, Vector2 from, Vector2 to) {
        SCOPED_TRACE(post->name());
        SpriteRenderer* arc = post->electricity.get();
        Vector2 span = to - from;
        // The picture is 0.1 shorter than the distance between the posts: posts 2 apart get an arc
        // of 1.9.
        EXPECT_NEAR(arc->size().x, span.magnitude() + kGfxOffset, 1e-4f);
        EXPECT_NEAR(arc->sharedMaterial()->GetFloat("_scale"), arc->size().x, 1e-4f);
        Vector3 at = arc->transform()->position();
        EXPECT_NEAR(at.x, (from.x + to.x) / 2, 1e-4f);
        EXPECT_NEAR(at.y, (from.y + to.y) / 2, 1e-4f);
        // The direction comes from atan2 and may be negative, while the transform may report the
        // same turn as a positive angle. DeltaAngle compares them modulo 360, so -90 and 270 count
        // as equal.
        float degrees = std::atan2(span.y, span.x) * Mathf::Rad2Deg;
        EXPECT_NEAR(Mathf::DeltaAngle(arc->transform()->eulerAngles().z, degrees), 0, 1e-3f);
    }
};

struct ArcCountCase {
    const char* name;
    int posts;
    bool closed;
    int arcs;
    int closingCalls;  // per three steps, on the chord from the last post back to the first
};
void PrintTo(const ArcCountCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs one body over open and closed fences; the closing chord is what tells the two apart, since
// a closed fence has an arc there.
class ArcCountTest : public FenceTest, public ::testing::WithParamInterface<ArcCountCase> {};

TEST_P(ArcCountTest, AnOpenFenceOfNPostsLaysNMinusOneArcs) {
    const ArcCountCase& c = GetParam();
    // On a half circle of radius 3: the closing chord runs through the centre, clear of the
    // other arcs.
    std::vector<Vector2> at;
    for (int i = 0; i < c.posts; ++i) {
        // Dividing by posts - 1 puts the first post at angle 0 and the last at PI, so a case needs
        // at least two posts. Three posts stand at (3, 0), (0, 3) and (-3, 0).
        float angle = Mathf::PI * static_cast<float>(i) / static_cast<float>(c.posts - 1);
        at.push_back({3 * std::cos(angle), 3 * std::sin(angle)});
    }
    ElectricWall* wall = Fence(at, c.closed);
    Hits hits;
    Receiver("OnTheClosingChord", {0, 0}, hits);
    Steps(3);
    ASSERT_EQ(wall->SegmentCount(), c.posts);
    int arcs = 0;
    for (int i = 0; i < c.posts; ++i) {
        ElectricWallSegment* post = Post(wall, i);
        EXPECT_EQ(post->segmentIndex, i);
        EXPECT_EQ(ArcShown(post), post->IsActive());
        // The bool adds 0 or 1, so arcs ends as the number of active posts.
        arcs += post->IsActive();
        // The end point wraps with % c.posts: in a closed fence of four, post 3 reaches back to
        // post 0. In an open fence the last post is inactive and is not checked.
        if (post->IsActive())
            ExpectArc(post, at[static_cast<size_t>(i)], at[static_cast<size_t>((i + 1) % c.posts)]);
    }
    EXPECT_EQ(arcs, c.arcs);
    EXPECT_EQ(Post(wall, c.posts - 1)->isLastOnOpenPath, !c.closed);
    // TwoOpen expects 3 calls although it is open: its single arc, from (3, 0) to (-3, 0), lies on
    // the closing chord itself. With more posts the chord is empty unless the fence is closed.
    EXPECT_EQ(hits.plain, c.closingCalls) << "the last post of an open fence hurts nothing";
}

INSTANTIATE_TEST_SUITE_P(Fences, ArcCountTest,
                         ::testing::Values(ArcCountCase{"TwoOpen", 2, false, 1, 3},
                                           ArcCountCase{"ThreeOpen", 3, false, 2, 0},
                                           ArcCountCase{"FiveOpen", 5, false, 4, 0},
                                           ArcCountCase{"ThreeClosed", 3, true, 3, 3},
                                           ArcCountCase{"FourClosed", 4, true, 4, 3}),
                         [](const ::testing::TestParamInfo<ArcCountCase>& info) {
                             return info.param.name;
                         });

TEST_F(FenceTest, APostSwitchesItsArcByTimer) {
    ElectricWall* wall =
        Fence({{0, 0}, {2, 0}, {4, 0}}, false, [](ElectricWallSegment& post, int i) {
            // Just the middle post gets a timer; its neighbours keep the template's settings, so
            // the arc from post 0 to post 1 serves as the control.
            if (i != 1) return;
            post.changeActiveState = true;
            post.startWait = 0.5f;
            post.activeTime = 1;
            post.inactiveTime = 0.4f;
        });
    ElectricWallSegment* timed = Post(wall, 1);
    auto* picture = timed->segmentRenderer.get();
    Hits inTimedArc, inNeighboursArc;
    Receiver("InTimedArc", {3, 0}, inTimedArc, {0.3f, 0.3f});
    Receiver("InNeighboursArc", {1, 0}, inNeighboursArc, {0.3f, 0.3f});

    // On for start wait + active time, off for inactive time, on for active time, ...
    struct Moment {
        float seconds;
        bool on;
    };
    // The switches fall at 0.5 + 1 = 1.5 s (off), 1.9 s (on), 2.9 s (off) and 3.3 s (on). The
    // moments keep 0.1 s or more away from them, so rounding to whole steps cannot change an
    // expected state.
    const Moment timeline[] = {{0.1f, true}, {1.4f, true}, {1.6f, false}, {1.8f, false},
                               {2.0f, true}, {2.8f, true}, {3.0f, false}, {3.4f, true}};
    float now = 0;
    for (const Moment& m : timeline) {
        SCOPED_TRACE(m.seconds);
        // Times in the table count from the start, so only the difference to the last moment is
        // stepped.
        t.StepSeconds(m.seconds - now);
        now = m.seconds;
        EXPECT_EQ(timed->IsActive(), m.on);
        EXPECT_EQ(ArcShown(timed), m.on);
        EXPECT_EQ(picture->sprite(), m.on ? timed->activeSprite : timed->disabledSprite);
        int before = inTimedArc.plain;
        int neighbour = inNeighboursArc.plain;
        Steps(1);
        // The step that counted the calls also moved the clock. Without this the later checks
        // would slip by 0.02 s per moment.
        now += 0.02f;
        EXPECT_EQ(inTimedArc.plain - before, m.on ? 1 : 0) << "an arc that is off hurts nothing";
        EXPECT_EQ(inNeighboursArc.plain - neighbour, 1) << "the arc into it stays on";
    }
}

TEST_F(FenceTest, APostThatStartsDisabledWaitsItsInactiveTimeFirst) {
    ElectricWall* wall = Fence({{0, 0}, {2, 0}}, false, [](ElectricWallSegment& post, int i) {
        if (i != 0) return;
        post.startDisabled = true;
        post.changeActiveState = true;
        post.startWait = 0.2f;
        post.activeTime = 1;
        post.inactiveTime = 0.5f;
    });
    Steps(1);
    ElectricWallSegment* post = Post(wall, 0);
    EXPECT_FALSE(post->IsActive());
    // A post that starts disabled adds its start wait to its inactive time: 0.2 + 0.5 = 0.7 s,
    // less the one step already run.
    EXPECT_NEAR(post->timer, 0.7f - 0.02f, 1e-4f);
    // After this 0.62 s have passed, still short of 0.7; the next 0.2 s bring it to 0.82 and past
    // the switch.
    t.StepSeconds(0.6);
    EXPECT_FALSE(post->IsActive());
    t.StepSeconds(0.2);
    EXPECT_TRUE(post->IsActive());
}

TEST_F(FenceTest, ABodyInAnArcIsCalledEveryStepAndOnlyThreeHitsCount) {
    Fence({{0, 0}, {3, 0}}, false);
    Hits one;
    Receiver("Alone", {1.5f, 0}, one, {0.3f, 0.3f});
    Steps(10);
    EXPECT_EQ(one.plain, 10);
    EXPECT_EQ(one.explosion, 0);

    Hits four[4];
    // The four stand at x 0.4, 0.9, 1.4 and 1.9, each 0.2 wide, so they do not overlap and their
    // order along the arc from (0, 0) is clear.
    for (int i = 0; i < 4; ++i)
        Receiver("Crowd" + std::to_string(i), {0.4f + 0.5f * static_cast<float>(i), 0}, four[i],
                 {0.2f, 0.2f});
    // The first receiver still stands in the arc and would take up one of the three hits. The step
    // after this lets it go before the counts are taken.
    Object::Destroy(GameObject::Find("Alone"));
    Steps(1);
    int before[4] = {four[0].plain, four[1].plain, four[2].plain, four[3].plain};
    Steps(1);
    int calls = 0;
    for (int i = 0; i < 4; ++i) calls += four[i].plain - before[i];
    EXPECT_EQ(calls, 3) << "the first three hits of the cast, nearest first";
    EXPECT_EQ(four[3].plain - before[3], 0) << "the farthest is cut off";
}

TEST_F(FenceTest, AnEnemyFallingThroughAnArcDiesByLaserOnce) {
    // The fixture turns gravity off, so it has to be set again for the enemy to fall onto the arc.
    Physics2D::SetGravity({0, -9.81f});
    Fence({{-1.5f, 0}, {1.5f, 0}}, false);
    Enemy("Enemy", {0, 1});
    ASSERT_TRUE(StepUntilReported());
    // The arc calls at each step, so more steps are run to show that a dead enemy is not reported
    // a second time.
    Steps(40);
    EXPECT_EQ(reports, (std::vector<Report>{{"Enemy", DeathCause::Laser}}));
}

TEST_F(FenceTest, APostMovedByItsWalkerReLaysBothArcs) {
    ElectricWall* wall =
        Fence({{0, 0}, {2, 0}, {4, 0}}, false, [](ElectricWallSegment& post, int i) {
            if (i == 1) post.gameObject()->AddComponent<GuidewayWalker>();
        });
    Steps(1);
    ElectricWallSegment* moving = Post(wall, 1);
    // Moved by hand, without the walker's event, to show that the position alone does not make the
    // fence re-lay its arcs.
    moving->transform()->SetPosition({2, 1.5f});
    Steps(1);
    EXPECT_FALSE(moving->requestUpdateTransform) << "nothing re-lays before the walker moves";
    EXPECT_NEAR(Post(wall, 0)->electricity->size().x, 2 + kGfxOffset, 1e-4f);

    // Invoking the event stands in for a real ride; it is what makes the fence follow this post.
    moving->GetComponent<GuidewayWalker>()->WalkerMoved.Invoke();
    Steps(1);
    ExpectArc(Post(wall, 0), {0, 0}, {2, 1.5f});
    // The post is now 2.5 from each neighbour, since its offsets are 2 and 1.5, so both arcs
    // measure 2.4.
    ExpectArc(moving, {2, 1.5f}, {4, 0});
    // Turned upright between its neighbours: the two unit vectors sum straight down.
    EXPECT_NEAR(Mathf::DeltaAngle(moving->transform()->eulerAngles().z, -180), 0, 1e-3f);

    // From then on it follows every frame.
    moving->transform()->SetPosition({2, -1});
    Steps(1);
    ExpectArc(Post(wall, 0), {0, 0}, {2, -1});
    ExpectArc(moving, {2, -1}, {4, 0});
}

// The drone's receiver takes the arc's plain call: it breaks at the arc, once, though the arc
// calls every step it is in there.
TEST_F(FenceTest, ADroneFlyingIntoAnArcBreaksOnce) {
    int drones = 0;
    // The event outlives the test while the lambda refers to a local counter, so the handler has
    // to be cleared before the counter goes out of scope.
    GameActions::OnDroneDestroyed.Add(Delegate<>([&drones] { ++drones; }));
    ASSERT_NE(SpawnHazard<ElectricWall>("Prefabs/Hazards/ElectricFence", {0, 0}), nullptr);
    GameObject* go = LevelWorld::Spawn("Prefabs/Props/Drone", Vector3(Vector2{-0.75f, -2}), 0);
    ASSERT_NE(go, nullptr);
    go->GetComponent<BalloonBehaviour>()->balloonVelocity = {0, 2};
    // The Ref turns false once the drone is destroyed, which the raw pointer could not tell.
    Ref<GameObject> drone(go);
    // Thirty steps are 0.6 s: at 2 units a second the drone has climbed from y -2 to about -0.8.
    Steps(30);
    EXPECT_TRUE(drone) << "still below the arc";
    Steps(60);
    EXPECT_FALSE(drone);
    EXPECT_EQ(drones, 1);
    GameActions::OnDroneDestroyed.Clear();
}

// The walker fence as a stage places it: its middle post rides a rail of the stage and both
// arcs follow it there.
TEST_F(FenceTest, TheWalkerFencesMiddlePostRidesItsRail) {
    GameObject* rail = GameObject::Create("Rail");
    rail->transform()->SetPosition({0, 1});
    auto* guideway = rail->AddComponent<Guideway>();
    // The points are relative to the rail, so the track runs at world y 1, from x -1 to 1. The
    // fence is placed at y 0.2, so the post has to be carried onto it.
    guideway->points = {{-1, 0}, {1, 0}};
    GameObject* go = SpawnConfigured(
        "Prefabs/Hazards/WalkerElectricFence", {0, 0.2f}, [guideway](GameObject* fence) {
            auto* walker = fence->transform()->Find("Post_1")->GetComponent<GuidewayWalker>();
            walker->guideway = Ref<Guideway>(guideway);
            walker->moveType = WalkerMoveType::Reverse;
            walker->speed = 1;
        });
    ASSERT_NE(go, nullptr);
    auto* wall = go->GetComponent<ElectricWall>();
    ASSERT_EQ(wall->SegmentCount(), 3);
    ElectricWallSegment* riding = Post(wall, 1);
    std::vector<float> xs;
    for (int second = 0; second < 4; ++second) {
        // Each pass covers half a second, so the four samples span 2 s.
        t.StepSeconds(0.5);
        Vector2 at = riding->transform()->position();
        EXPECT_NEAR(at.y, 1, 1e-3f) << "on the rail";
        xs.push_back(at.x);
        // The ends are read from the posts as they now stand, so the check holds wherever the
        // walker has got to.
        ExpectArc(Post(wall, 0), Post(wall, 0)->transform()->position(), at);
        ExpectArc(riding, at, Post(wall, 2)->transform()->position());
    }
    EXPECT_GT(xs[1], xs[0]) << "it travels along the rail";
    EXPECT_NE(xs[3], xs[1]);
}

TEST_F(FenceTest, AFenceWithoutPostsDoesNothing) {
    ElectricWall* wall = Fence({}, false);
    Steps(5);
    EXPECT_EQ(wall->SegmentCount(), 0);
    // Index 0 is already out of range for an empty fence; the call has to return without logging
    // an error.
    wall->UpdateSegmentAt(0);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

TEST_F(FenceTest, EveryPostsArcHasAMaterialOfItsOwn) {
    // The posts are unevenly spaced on purpose: the arcs differ in length and each needs its own
    // _scale, which one shared material could not hold.
    ElectricWall* wall = Fence({{0, 0}, {1, 0}, {3, 0}}, true);
    Steps(1);
    std::shared_ptr<Material> shared = Resources::Load<Material>("Materials/Electricity");
    const Material* first = Post(wall, 0)->electricity->sharedMaterial().get();
    const Material* second = Post(wall, 1)->electricity->sharedMaterial().get();
    EXPECT_NE(first, second);
    EXPECT_NE(first, shared.get());
    EXPECT_EQ(first->shader, "Lightning");
    EXPECT_NE(first->GetFloat("_timeOffset"), second->GetFloat("_timeOffset"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_scale"), 1) << "the shared material is left as it was";
}

}  // namespace
