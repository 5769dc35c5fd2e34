/*
 * Places a few colliders at known coordinates, asks the physics queries about them and compares
 * the answers with distances worked out by hand. Rays, circle casts, overlaps, closest points and
 * debug lines are covered, along with layer masks, result order and one result per collider. Most
 * tests never step the world, so they also rely on queries seeing colliders as soon as they are
 * created, moved or resized.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsDebugDraw2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

class QueryTest : public PhysicsTestWorld {};

TEST_F(QueryTest, ARayStartingInsideABoxReportsItAtDistanceZero) {
    BoxCollider2D* box = Wall("Box", {0, 0}, {2, 2});
    RaycastHit2D inside = Physics2D::Raycast({0.5f, 0}, {1, 0}, 10);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider, box);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.point, (Vector2{0.5f, 0}));
    // There is no surface to take a normal from inside the box, so the expected one is the ray's
    // direction reversed.
    EXPECT_EQ(inside.normal, (Vector2{-1, 0}));

    // The direction has length 2 on purpose: the distance must still come out in world units, from
    // x = -5 to the face at -1, which is 4. The shorter ray below, 3.9 long, stops just before
    // that face.
    RaycastHit2D outside = Physics2D::Raycast({-5, 0.5f}, {2, 0}, 10);
    ASSERT_TRUE(outside);
    EXPECT_NEAR(outside.distance, 4, 1e-4f);
    EXPECT_NEAR(outside.point.x, -1, 1e-4f);
    EXPECT_NEAR(outside.normal.x, -1, 1e-4f);
    EXPECT_EQ(outside.transform, box->transform());
    EXPECT_FALSE(Physics2D::Raycast({-5, 0.5f}, {1, 0}, 3.9f));
}

TEST_F(QueryTest, RaysHitTriggersAndHonourMasksAndIgnoreRaycast) {
    BoxCollider2D* near = Wall("Near", {2, 0}, {1, 1});
    near->SetIsTrigger(true);
    near->gameObject()->SetLayer(8);
    BoxCollider2D* hidden = Wall("Hidden", {4, 0}, {1, 1});
    hidden->gameObject()->SetLayer(2);  // "Ignore Raycast"
    BoxCollider2D* far = Wall("Far", {6, 0}, {1, 1});

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, near);
    // Clearing bit 8 removes the near box, and the default layers leave out layer 2, so the ray
    // passes two boxes and meets the third.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, Physics2D::DefaultRaycastLayers & ~(1 << 8))
                  .collider,
              far);
    // Naming layer 2 in the mask finds the box that the default mask skips.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, 1 << 2).collider, hidden);

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 100, Physics2D::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, hidden);
    EXPECT_EQ(all[2].collider, far);
}

TEST_F(QueryTest, ACircleCastReturnsHitsInOrderOfDistance) {
    // Made out of order; the edge is two shapes, both met at their shared point.
    BoxCollider2D* third = Wall("Third", {9, 0}, {1, 1});
    BoxCollider2D* first = Wall("First", {3, 0}, {1, 1});
    BoxCollider2D* second = Wall("Second", {6, 0}, {1, 4});
    GameObject* edgeGo = GameObject::Create("Edge");
    edgeGo->transform()->SetPosition({12, 0, 0});
    auto* edge = edgeGo->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, -1}, {0, 0}, {0, 1}});

    auto hits = Physics2D::CircleCastAll({0, 0}, 0.25f, {1, 0}, 20);
    // Four hits, not five: the edge counts once although the cast touches both of its segments.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
    EXPECT_EQ(hits[2].collider, third);
    EXPECT_EQ(hits[3].collider, edge);
    // The first box's face is at x = 2.5, and the circle's centre stops one radius earlier, at
    // 2.25. The centroid is that centre, while the point is the contact on the face.
    EXPECT_NEAR(hits[0].distance, 2.25f, 0.01f);
    EXPECT_NEAR(hits[0].centroid.x, 2.25f, 0.01f);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 0.01f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-3f);
    EXPECT_NEAR(hits[3].distance, 11.75f, 0.01f);

    std::array<RaycastHit2D, 2> two;
    // The buffer holds two of the four hits, and they must be the nearest two, not the first two
    // created.
    EXPECT_EQ(Physics2D::CircleCastNonAlloc({0, 0}, 0.25f, {1, 0}, two, 20), 2);
    EXPECT_EQ(two[1].collider, second);

    // A circle that starts overlapping reports the collider at distance 0; a miss is a miss.
    RaycastHit2D start = Physics2D::CircleCast({2.3f, 0}, 0.25f, {1, 0}, 1);
    EXPECT_EQ(start.collider, first);
    EXPECT_EQ(start.distance, 0);
    // At y = 3 the circle's lowest point is 2.75, above the tallest box, which ends at y = 2. The
    // next cast starts clear of everything and heads away.
    EXPECT_FALSE(Physics2D::CircleCast({0, 3}, 0.25f, {1, 0}, 20));
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.25f, {-1, 0}, 20));
}

TEST_F(QueryTest, OverlapsFindWhatTheShapeTouches) {
    BoxCollider2D* a = Wall("A", {0, 0}, {1, 1});
    BoxCollider2D* b = Wall("B", {3, 0}, {1, 1});
    b->gameObject()->SetLayer(8);
    Rigidbody2D* ball = Ball("Ball", {0, 3});

    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), a);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);
    // A ends at x = 0.5 and B starts at 2.5. Radius 1.1 around 1.5 reaches from 0.4 to 2.6 and
    // touches both; radius 0.9 reaches from 0.6 to 2.4 and touches neither.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 1.1f, 1 << 8), b);
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.9f).size(), 0u);
    // A box turned by 45 degrees reaches further along its diagonal.
    EXPECT_EQ(Physics2D::OverlapBox({1.1f, 0}, {1, 1}, 0), nullptr);
    // Unturned, the box's left side is at 1.1 - 0.5 = 0.6, short of A's face at 0.5. Turned, its
    // corner reaches 1.1 - 0.707 = 0.393.
    EXPECT_EQ(Physics2D::OverlapBox({1.1f, 0}, {1, 1}, 45), a);

    std::array<Collider2D*, 2> out{};
    // The area covers both boxes and the ball, but the count returned is limited to the two slots
    // of the array.
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({1.5f, 1.5f}, {6, 6}, 0, out), 2);
    EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 1.5f}, {6, 6}, 0).size(), 3u);
    EXPECT_EQ(ball->GetComponent<Collider2D>()->OverlapPoint({0, 3.4f}), true);
}

TEST_F(QueryTest, ClosestPointsBetweenColliders) {
    BoxCollider2D* box = Wall("Box", {0, 0}, {2, 2});
    Rigidbody2D* ball = Ball("Ball", {4, 0}, 1);
    auto* circle = ball->GetComponent<Collider2D>();

    ColliderDistance2D d = Physics2D::Distance(box, circle);
    ASSERT_TRUE(d.isValid);
    EXPECT_NEAR(d.distance, 2, 1e-4f);
    EXPECT_NEAR(d.pointA.x, 1, 1e-4f);
    EXPECT_NEAR(d.pointB.x, 3, 1e-4f);
    EXPECT_NEAR(d.normal.x, -1, 1e-4f);  // from B towards A
    EXPECT_FALSE(d.isOverlapped);
    // Asked from the ball, the ball becomes side A, so pointA is now the point on the ball.
    EXPECT_NEAR(ball->Distance(box).pointA.x, 3, 1e-4f);

    ball->SetPosition({1.5f, 0});
    d = box->Distance(circle);
    EXPECT_TRUE(d.isOverlapped);
    // Overlap is reported as a negative distance: the ball's left side is at 0.5, which is 0.5
    // inside the box's face at 1.
    EXPECT_NEAR(d.distance, -0.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Distance(box, nullptr).isValid);
}

TEST_F(QueryTest, TheDebugDrawOutlinesEveryShapeAndJoint) {
    BoxCollider2D* box = Wall("Box", {0, 0}, {2, 2});
    box->SetIsTrigger(true);
    Rigidbody2D* ball = Ball("Ball", {5, 0});
    ball->gameObject()->AddComponent<HingeJoint2D>()->SetAnchor({0, 1});
    Steps(1);
    int triggerLines = 0, dynamicLines = 0, jointLines = 0;
    float minX = 1e9f;
    PhysicsDebugDraw2D::DrawColliders([&](Vector2 a, Vector2 b, Color color) {
        // Each comparison adds 0 or 1, so the callback sorts the lines into three counts by colour
        // alone.
        triggerLines += color == PhysicsDebugDraw2D::kTrigger;
        dynamicLines += color == PhysicsDebugDraw2D::kDynamic;
        jointLines += color == PhysicsDebugDraw2D::kJoint;
        minX = std::min({minX, a.x, b.x});
    });
    EXPECT_EQ(triggerLines, 4);
    EXPECT_EQ(dynamicLines, PhysicsDebugDraw2D::kCircleSegments + 1);
    EXPECT_EQ(jointLines, 1);
    // The box's left side is the leftmost thing drawn, which shows that lines arrive in world
    // coordinates.
    EXPECT_NEAR(minX, -1, 1e-4f);
}

TEST_F(QueryTest, TheAllQueriesReportEachColliderOnceNearestFirst) {
    // Capsules are three shapes each; made out of order along the x axis.
    std::vector<Collider2D*> byDistance(6);
    for (int i : {3, 0, 5, 1, 4, 2}) {
        GameObject* go = GameObject::Create("C" + std::to_string(i));
        // Centres lie at x = 2, 4, 6, 8, 10 and 12, each capsule reaching 0.75 to either side. The
        // index gives the place along the axis, so byDistance ends up in ray order whatever the
        // creation order.
        go->transform()->SetPosition({2.0f + 2.0f * i, 0, 0});
        auto* capsule = go->AddComponent<CapsuleCollider2D>();
        capsule->SetDirection(CapsuleDirection2D::Horizontal);
        capsule->SetSize({1.5f, 0.5f});
        byDistance[static_cast<size_t>(i)] = capsule;
    }
    // The ray and the cast start inside the first one.
    auto colliders = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<Collider2D*> out;
        for (const RaycastHit2D& h : hits) out.push_back(h.collider);
        return out;
    };
    auto ray = Physics2D::RaycastAll({2, 0}, {1, 0}, 20);
    EXPECT_EQ(colliders(ray), byDistance);
    EXPECT_EQ(ray[0].distance, 0);
    // The second capsule begins at 4 - 0.75 = 3.25, which is 1.25 from the start. The cast below
    // arrives 0.1 sooner because of its radius.
    EXPECT_NEAR(ray[1].distance, 1.25f, 1e-3f);
    auto cast = Physics2D::CircleCastAll({2, 0}, 0.1f, {1, 0}, 20);
    EXPECT_EQ(colliders(cast), byDistance);
    EXPECT_NEAR(cast[1].distance, 1.15f, 1e-3f);

    // Overlap results are compared as sets: sorting both sides by pointer takes the order out of
    // the check.
    auto sorted = [](std::vector<Collider2D*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(Physics2D::OverlapCircleAll({7, 0}, 6)), sorted(byDistance));
    EXPECT_EQ(sorted(Physics2D::OverlapBoxAll({7, 0}, {12, 1}, 0)), sorted(byDistance));
    // The area spans x from 6.5 to 7.5; C2 ends at 6.75 and C3 begins at 7.25.
    EXPECT_EQ(Physics2D::OverlapBoxAll({7, 0}, {1, 1}, 0).size(), 2u);  // C2 and C3
}

TEST_F(QueryTest, QueriesSeeShapesChangedInTheSameFrame) {
    BoxCollider2D* box = Wall("Box", {0, 0}, {1, 1});
    box->SetSize({4, 1});
    box->SetOffset({1, 0});
    // No step in between: the box now spans x from -1 to 3.
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0}), box);
    EXPECT_NEAR(Physics2D::Raycast({10, 0}, {-1, 0}).distance, 7, 1e-4f);
    EXPECT_NEAR(box->bounds().max().x, 3, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({-0.9f, 0}));
    box->SetIsTrigger(true);
    box->SetSize({1, 1});
    // The offset of 1 still applies, so the smaller box spans x from 0.5 to 1.5.
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0}), box);

    // Shapes that wait for their build are not in the world twice or out of date after a step.
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {10, 10}, 0).size(), 1u);
    EXPECT_NEAR(box->bounds().min().x, 0.5f, 1e-4f);
}

}  // namespace
