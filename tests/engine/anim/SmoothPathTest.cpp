/*
 * Checks that a smooth path runs through its points at an even pace, copes with too few points and
 * fractions outside 0 to 1, and can place a transform.
 */
#include <gtest/gtest.h>

#include "engine/anim/SmoothPath.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(SmoothPathTest, PassesThroughEveryPointAtAnEvenPace) {
    std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    SmoothPath path(points);
    EXPECT_EQ(path.PointAt(0), points.front());
    EXPECT_EQ(path.PointAt(1), points.back());
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        // The path is a little over 3 long, so 1001 samples lie a few thousandths apart and one of
        // them must come well within 0.01 of the point.
        for (int i = 0; i <= 1000; ++i)
            nearest = std::min(nearest, Vector3::Distance(path.PointAt(i / 1000.0f), p));
        EXPECT_LT(nearest, 0.01f);
    }
    // Even pace: equal fractions cover equal lengths of the curve.
    float first = 0, last = 0;
    // Adds up ten short chords over the first third of the range and ten over the last.
    for (int i = 0; i < 10; ++i) {
        first += Vector3::Distance(path.PointAt(i / 30.0f), path.PointAt((i + 1) / 30.0f));
        last += Vector3::Distance(path.PointAt((i + 20) / 30.0f), path.PointAt((i + 21) / 30.0f));
    }
    EXPECT_NEAR(first, last, 0.01f);
}

TEST(SmoothPathTest, DegeneratePathsAndOutOfRangeFractionsAreSafe) {
    // An empty path gives the zero vector; a single point, or two equal ones, gives that point. A
    // curve of zero length must not lead to a division by its length.
    EXPECT_EQ(SmoothPath().PointAt(0.5f), Vector3());
    EXPECT_EQ(SmoothPath({{2, 3, 0}}).PointAt(0.5f), Vector3(2, 3, 0));
    EXPECT_EQ(SmoothPath({{1, 1, 0}, {1, 1, 0}}).PointAt(0.5f), Vector3(1, 1, 0));
    SmoothPath line({{0, 0, 0}, {4, 0, 0}});
    // Fractions outside the range are clamped to the ends, not extrapolated along the line.
    EXPECT_EQ(line.PointAt(-1), Vector3(0, 0, 0));
    EXPECT_EQ(line.PointAt(2), Vector3(4, 0, 0));
}

TEST(SmoothPathTest, PlacePutsATransformOnThePath) {
    TestEngine t;
    GameObject* spear = GameObject::Create("Spear");
    SmoothPath line({{0, 0, 0}, {4, 0, 0}});
    line.Place(spear->transform(), 0.25f);
    EXPECT_NEAR(spear->transform()->position().x, 1, 1e-3f);
}

}  // namespace
