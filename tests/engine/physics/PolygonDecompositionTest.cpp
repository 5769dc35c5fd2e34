/*
 * Checks that an outline is cut into convex pieces that together have the outline's area, and that
 * a collider built on a concave outline behaves as that shape. The table-driven test feeds each
 * outline to Decompose and judges the pieces with Area and IsConvex, so those two helpers decide
 * what counts as correct. The collider test then drops a ball into a U to see the same property
 * through point queries and contacts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

// Shoelace sum: positive for counter-clockwise points, negative for clockwise ones. The clockwise
// L sums to -6 and so gives -3, which is why callers take the absolute value for outlines.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Looks at the turn at each corner and rejects a right turn, so only counter-clockwise pieces
// pass. The small negative limit lets collinear points through.
bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-5f) return false;
    }
    return true;
}

std::vector<Vector2> Fan(int resolution, float arcDegrees, float radius) {
    std::vector<Vector2> p;
    for (int k = 0; k <= resolution; ++k) {
        float t = (-arcDegrees / 2 + k * arcDegrees / resolution) * Mathf::Deg2Rad;
        p.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    // An open arc closes through the centre. A full circle needs no centre, and its last point
    // falls on its first, which gives the repeated closing point.
    if (arcDegrees != 360) p.push_back({0, 0});
    return p;
}

TEST(PolygonDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;
    };
    const Case cases[] = {
        {"clockwise L", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3},
        {"comb",
         {{0, 0},
          {5, 0},
          {5, 3},
          {4, 3},
          {4, 1},
          {3, 1},
          {3, 3},
          {2, 3},
          {2, 1},
          {1, 1},
          {1, 3},
          {0, 3}},
         11},
        {"wide fan", Fan(20, 270, 2), 0.75f * Mathf::PI * 4},
        {"full circle, closing point repeated", Fan(24, 360, 1), Mathf::PI},
        {"repeated and collinear points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = PolygonDecomposition::Decompose(c.outline);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<size_t>(PolygonDecomposition::kMaxVertices));
            // Above zero means both counter-clockwise and not flat.
            EXPECT_GT(Area(piece), 0);
            EXPECT_TRUE(IsConvex(piece));
            total += Area(piece);
        }
        // Polygons stand in for the round ones: compare with the polygon's own area.
        EXPECT_NEAR(total, std::fabs(Area(c.outline)), 1e-3f);
        // Round cases list the true circle area, which their polygons fall short of: 24 chords on
        // radius 1 give about 3.106, not 3.142.
        std::string name = c.name;
        if (name.find("circle") == std::string::npos && name.find("fan") == std::string::npos) {
            EXPECT_NEAR(total, c.area, 1e-4f);
        }
    }
}

TEST(PolygonDecompositionTest, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(PolygonDecomposition::Decompose({}).empty());
    EXPECT_TRUE(PolygonDecomposition::Decompose({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(PolygonDecomposition::Decompose({{0, 0}, {1, 1}, {2, 2}}).empty());
    // A bow tie crosses itself: pieces, and no endless loop.
    auto bowTie = PolygonDecomposition::Decompose({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    for (const auto& piece : bowTie) EXPECT_GE(piece.size(), 3u);
}

class PolygonColliderTest : public PhysicsTestWorld {};

TEST_F(PolygonColliderTest, AConcaveOutlineLeavesItsNotchEmpty) {
    GameObject* go = GameObject::Create("U");
    auto* u = go->AddComponent<PolygonCollider2D>();
    u->SetPath(0, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(u->OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(u->OverlapPoint({2.5f, 2.5f}));
    EXPECT_FALSE(u->OverlapPoint({1.5f, 2.5f}));
    // A ball dropped into the notch lands on its floor, not on the rim.
    Rigidbody2D* ball = Ball("Ball", {1.5f, 5}, 0.3f);
    auto* log = ball->gameObject()->AddComponent<ContactLog>();
    Steps(100);
    // The notch floor is at y = 1, so a ball of radius 0.3 rests with its centre at 1.3, leaving
    // the point at 2.5 free again.
    EXPECT_NEAR(ball->position().y, 1.3f, 0.02f);
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 2.5f}), nullptr);
}

}  // namespace
