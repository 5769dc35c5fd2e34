// Guideways and the walkers that ride them, in the real physics world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/props/Guideway.h"
#include "content/props/GuidewayWalker.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Measures paths made of straight legs and moves walkers along them step by step. The helpers
// build each object inactive, fill in its fields and then activate it, which is when a path
// measures itself and a walker takes its place; the path has to exist first because the walker
// holds a pointer to it. A walker keeps its progress as a distance along the path, and the path
// turns that distance into a world point. The tests compare the walker's distance, its direction
// and the position of its body after a known number of steps.
class GuidewayTest : public ContentTestWorld {
protected:
    // The points are relative to the position of the object, so the same corner can be tested
    // anywhere through the last argument.
    Guideway* Path(std::vector<Vector2> points, bool closed, Vector2 at = {}) {
        GameObject* go = GameObject::Create("Guideway");
        go->transform()->SetPosition(at);
        // Activating it early would measure a path that has no points yet, and that is logged as
        // an error.
        go->SetActive(false);
        auto* g = go->AddComponent<Guideway>();
        g->points = std::move(points);
        g->closedLoop = closed;
        go->SetActive(true);
        return g;
    }
    // (0,0) → (3,0) → (3,4): 7 long, 12 when closed.
    Guideway* Corner(bool closed, Vector2 at = {}) {
        return Path({{0, 0}, {3, 0}, {3, 4}}, closed, at);
    }
    // start is a fraction of the path's length, not a distance: 0.5 on the open corner is 3.5
    // units. speed is in units a second.
    GuidewayWalker* Walker(Guideway* path, WalkerMoveType type, WalkerMoveDirection direction,
                           float start, float speed = 5) {
        GameObject* go = GameObject::Create("Walker");
        go->SetActive(false);
        auto* body = go->AddComponent<Rigidbody2D>();
        // A kinematic body ignores gravity and forces, so the walker alone decides where it goes.
        body->SetBodyType(RigidbodyType2D::Kinematic);
        auto* w = go->AddComponent<GuidewayWalker>();
        w->guideway = path;
        w->moveType = type;
        w->startMoveDirection = direction;
        w->startPosition = start;
        w->speed = speed;
        go->SetActive(true);
        return w;
    }
};

void ExpectPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// expected is relative to the guideway; the test adds the guideway's own position to it.
struct PointCase {
    std::string name;
    bool closed;
    // May lie before the start or beyond the end, where the path has to clamp it.
    float distance;
    Vector2 expected;
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class GuidewayPointTest : public GuidewayTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(GuidewayPointTest, GivesThePointAtADistanceInWorldCoordinates) {
    const PointCase& c = GetParam();
    // Away from the origin, a point returned in local coordinates would fail.
    Guideway* g = Corner(c.closed, {10, 20});
    ExpectPoint(g->GetPointAtDistance(c.distance), c.expected + Vector2(10, 20));
}

INSTANTIATE_TEST_SUITE_P(Paths, GuidewayPointTest,
                         ::testing::Values(PointCase{"OpenAtFive", false, 5, {3, 2}},
                                           PointCase{"OpenAtTheCorner", false, 3, {3, 0}},
                                           PointCase{"OpenBeforeTheStart", false, -1, {0, 0}},
                                           PointCase{"OpenBeyondTheEnd", false, 100, {3, 4}},
                                           PointCase{"ClosedOnTheWayBack", true, 9.5f, {1.5f, 2}},
                                           PointCase{
                                               "ClosedBeyondTheEndIsTheStart", true, 100, {0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GuidewayTest, MeasuresOpenAndClosedPaths) {
    Guideway* open = Corner(false);
    EXPECT_FLOAT_EQ(open->MaxDistance(), 7);
    // The running length at each point. A closed path gets one more entry for its return to the
    // first point, hence the size of 4 below.
    EXPECT_EQ(open->distances, (std::vector<float>{0, 3, 7}));
    // Half of 7 is 3.5: the whole first leg and 0.5 up the second.
    ExpectPoint(open->GetPointAtPercent(0.5f), {3, 0.5f});
    ExpectPoint(open->StartPoint(), {0, 0});
    ExpectPoint(open->EndPoint(), {3, 4});
    Guideway* closed = Corner(true);
    EXPECT_FLOAT_EQ(closed->MaxDistance(), 12);
    EXPECT_EQ(closed->distances.size(), 4u);
}

TEST_F(GuidewayTest, APathWithoutPointsIsReportedAndItsWalkerStands) {
    Guideway* empty = Path({}, false, {2, 2});
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "[Guideway]"));
    // With nothing to measure, any distance gives the position of the guideway itself.
    ExpectPoint(empty->GetPointAtDistance(3), {2, 2});
    GuidewayWalker* w = Walker(empty, WalkerMoveType::Loop, WalkerMoveDirection::Forward, 0.5f);
    int moves = 0;
    w->WalkerMoved.Add([&] { ++moves; });
    // At the default speed of 5 a moving walker would have covered 0.5 units by now.
    Steps(5);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(w->distTraveled, 0);
    // The walker is still placed on the guideway, although it never moves.
    ExpectPoint(Vector2(w->transform()->position()), {2, 2});
}

struct WalkCase {
    std::string name;
    WalkerMoveType type;
    WalkerMoveDirection direction;
    // A fraction of the 7-unit path, so 0.9 starts the walker at 6.3.
    float start;
    int steps;
    float distance;  // expected distTraveled after the steps
    // 1 towards the end, −1 towards the start, 0 standing.
    int moveDirection;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkerMoveTest : public GuidewayTest, public ::testing::WithParamInterface<WalkCase> {};

// Speed 5 at 0.02 s a step: 0.1 along the path each step.
TEST_P(WalkerMoveTest, MovesItsBodyAlongThePath) {
    const WalkCase& c = GetParam();
    Guideway* g = Corner(false);
    GuidewayWalker* w = Walker(g, c.type, c.direction, c.start);
    int moves = 0;
    w->WalkerMoved.Add([&] { ++moves; });
    Steps(c.steps);
    EXPECT_NEAR(w->distTraveled, c.distance, 1e-3f);
    EXPECT_EQ(w->moveDirection, c.moveDirection);
    // WalkerMoved fires once a step even when a one-shot walker already stands at the end:
    // OneShotStaysAtTheEnd arrives after 7 of its 20 steps and still counts 20 moves. Only a
    // stopped walker fires none.
    EXPECT_EQ(moves, c.direction == WalkerMoveDirection::Stop ? 0 : c.steps);
    // The body arrives where the walker is, in the same step.
    ExpectPoint(w->rigidbody->position(), g->GetPointAtDistance(w->distTraveled));
}

// Reaching an end uses up the step. ReverseComesBack spends its first step turning at 7 and the
// other four going back to 6.6; ReverseTurnsAtTheStart turns at 0 and then makes two steps to 0.2.
// A loop drops its overshoot: 0.99 starts at 6.93, one step would give 7.03, and the walker lands
// on exactly 0, not on 0.03.
INSTANTIATE_TEST_SUITE_P(
    Moves, WalkerMoveTest,
    ::testing::Values(WalkCase{"OneShotForward", WalkerMoveType::OneShot,
                               WalkerMoveDirection::Forward, 0, 10, 1, 1},
                      WalkCase{"OneShotStaysAtTheEnd", WalkerMoveType::OneShot,
                               WalkerMoveDirection::Forward, 0.9f, 20, 7, 1},
                      WalkCase{"OneShotBackwards", WalkerMoveType::OneShot,
                               WalkerMoveDirection::Backwards, 0.5f, 5, 3, -1},
                      WalkCase{"StopStands", WalkerMoveType::Reverse, WalkerMoveDirection::Stop,
                               0.5f, 5, 3.5f, 0},
                      WalkCase{"ReverseTurnsAtItsFirstStepFromTheEnd", WalkerMoveType::Reverse,
                               WalkerMoveDirection::Forward, 1, 1, 7, -1},
                      WalkCase{"ReverseComesBack", WalkerMoveType::Reverse,
                               WalkerMoveDirection::Forward, 1, 5, 6.6f, -1},
                      WalkCase{"ReverseTurnsAtTheStart", WalkerMoveType::Reverse,
                               WalkerMoveDirection::Backwards, 0, 3, 0.2f, 1},
                      WalkCase{"LoopWrapsToTheStart", WalkerMoveType::Loop,
                               WalkerMoveDirection::Forward, 0.99f, 1, 0, 1},
                      WalkCase{"LoopBackwardsWrapsToTheEnd", WalkerMoveType::Loop,
                               WalkerMoveDirection::Backwards, 0, 1, 7, -1}),
    [](const auto& info) { return info.param.name; });

TEST_F(GuidewayTest, ALoopOnAnOpenPathPutsItsBodyAtTheStartAtOnce) {
    // A kinematic move would need several steps for the 5 units back and sweep the level.
    Guideway* g = Corner(false);
    GuidewayWalker* w = Walker(g, WalkerMoveType::Loop, WalkerMoveDirection::Forward, 0.99f);
    Steps(1);
    ExpectPoint(w->rigidbody->position(), {0, 0});
    Steps(1);
    // The jump is for the wrap only; the next step is an ordinary one of 0.1.
    ExpectPoint(w->rigidbody->position(), {0.1f, 0});
}

TEST_F(GuidewayTest, AWalkerStartsAtItsFractionOfThePathAndCanBeTurned) {
    Guideway* g = Corner(false);
    GuidewayWalker* w = Walker(g, WalkerMoveType::OneShot, WalkerMoveDirection::Stop, 0.5f);
    Steps(1);
    // A stopped walker is still put at its start: half of 7 is 3.5, which is 0.5 up the second
    // leg.
    ExpectPoint(Vector2(w->transform()->position()), {3, 0.5f});
    // Five steps of 0.1 lead from 3.5 back to 3. At speed 10 a step is 0.2, so five steps forward
    // end at 4.
    w->MoveBackwards();
    Steps(5);
    EXPECT_NEAR(w->distTraveled, 3, 1e-3f);
    w->SetSpeed(10);
    w->MoveForward();
    Steps(5);
    EXPECT_NEAR(w->distTraveled, 4, 1e-3f);
    w->StopMove();
    Steps(3);
    EXPECT_NEAR(w->distTraveled, 4, 1e-3f);
}

TEST_F(GuidewayTest, ASmoothedWalkerEasesInToTheEndWithoutPassingIt) {
    Guideway* g = Corner(false);
    GuidewayWalker* w = Walker(g, WalkerMoveType::OneShot, WalkerMoveDirection::Forward, 0, 4);
    // Set after waking but before the first step, so the walker has to look at it while moving.
    w->moveSmoothing = true;
    float last = 0;
    // Distances on the path aren't negative, so −1 marks that the first step hasn't been recorded
    // yet.
    float firstStep = -1;
    // 4 s in all. At full speed the 7 units would take 1.75 s, and the rest leaves room for easing
    // in and out.
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        EXPECT_GE(w->distTraveled, last - 1e-5f);
        EXPECT_LE(w->distTraveled, 7 + 1e-5f);
        EXPECT_LE(w->distTraveled - last, 4 * 0.02f + 1e-4f);  // never above its speed
        if (firstStep < 0) firstStep = w->distTraveled;
        last = w->distTraveled;
    }
    // 0.08 is a whole step at full speed, 4 × 0.02.
    EXPECT_LT(firstStep, 0.08f);  // eases in
    EXPECT_NEAR(last, 7, 1e-2f);
}

}  // namespace
