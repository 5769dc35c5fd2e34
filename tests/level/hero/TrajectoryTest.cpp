// The throw preview on real dots from its template, against real Box2D.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/ThrowIndicatorCompount.h"
#include "level/hero/ThrowTrajectory.h"
#include "tests/support/LevelWorld.h"

namespace {

class TrajectoryTest : public ::testing::Test {
protected:
    TrajectoryTest() { world.MakeCamera(); }

    // A preview whose settings are in place before it makes its dots, as content would have them.
    ThrowTrajectory* MakePreview(float time = 1, float delta = 0.05f) {
        // Opened before the component is added and held until the return, so it covers the
        // assignments below.
        ConstructionScope scope;
        auto* preview = GameObject::Create("Preview")->AddComponent<ThrowTrajectory>();
        preview->trajectoryPointPrefab = Prefab::LoadTemplate("Prefabs/Projectiles/TrajectoryDot");
        // Time over delta sets the number of dots: 1 / 0.05 gives 20, while 0.04 / 0.05 falls
        // short of a single one.
        preview->trajectorySimulationTime = time;
        preview->trajectorySimulationDelta = delta;
        return preview;
    }
    // Dot i marks the flight at (i + 1) × delta seconds: with the default delta, dot 0 is at 0.05
    // s and dot 19 at 1 s. The index is not checked here, so it must stay below the number of
    // dots.
    static Vector3 Dot(const ThrowTrajectory* preview, int i) {
        return preview->points[static_cast<size_t>(i)]->transform()->position();
    }
    static bool Shown(const ThrowTrajectory* preview) {
        return preview->trajectoryPointsParentObject->activeSelf();
    }

    LevelWorld world;
};

TEST_F(TrajectoryTest, TwentyShrinkingDotsWaitHiddenUnderTheirOwnObject) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    ASSERT_EQ(preview->points.size(), 20u);
    GameObject* holder = preview->trajectoryPointsParentObject.get();
    EXPECT_EQ(holder->name(), "TrajectoryPoints");
    // Without a parent the holder does not follow the preview's own object, so shown dots keep
    // their place in the world.
    EXPECT_EQ(holder->transform()->parent(), nullptr);
    EXPECT_EQ(holder->transform()->childCount(), 20);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FLOAT_EQ(preview->points.front()->transform()->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(preview->points.back()->transform()->localScale().x, 0.41f);
}

TEST_F(TrajectoryTest, StraightUpTheLastDotIsTheHighest) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    Vector3 origin{1, -2, 0};
    preview->Show(origin, {0, 1, 0}, 500, 1, 1);
    EXPECT_TRUE(Shown(preview));
    // v = 500 × 0.02 ÷ 1 = 10: after 1 s the dot stands 10 − 4.905 above the origin.
    EXPECT_NEAR(Dot(preview, 19).y - origin.y, 5.095f, 1e-3f);
    EXPECT_NEAR(Dot(preview, 0).y - origin.y, 10 * 0.05f - 0.5f * 9.81f * 0.05f * 0.05f, 1e-4f);
    // At 1 s the upward speed is still 10 − 9.81 = 0.19, so the top of the flight lies past the
    // last dot and the height must grow from dot to dot.
    for (int i = 1; i < 20; ++i) {
        EXPECT_GT(Dot(preview, i).y, Dot(preview, i - 1).y) << i;
        EXPECT_NEAR(Dot(preview, i).x, origin.x, 1e-4f) << i;
    }
    preview->Hide();
    EXPECT_FALSE(Shown(preview));
}

TEST_F(TrajectoryTest, AHorizontalThrowNeverRisesAboveItsOrigin) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    // The aim's length counts: 2 × 100 × 0.02 ÷ 2 is 2 units a second to the left, which puts the
    // last dot at x = −2.
    preview->Show({0, 3, 0}, {-2, 0, 0}, 100, 2, 0.5f);
    for (int i = 0; i < 20; ++i) {
        EXPECT_LE(Dot(preview, i).y, 3) << i;
        EXPECT_LT(Dot(preview, i).x, 0) << i;
    }
    EXPECT_NEAR(Dot(preview, 19).x, -2 * 100 * 0.02f / 2, 1e-4f);
}

TEST_F(TrajectoryTest, ShowMovesTheSameDotsEveryTime) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    std::vector<int> ids;
    // The ids catch a dot that was destroyed and replaced by a new one, which the object count
    // alone would miss.
    for (auto& dot : preview->points) ids.push_back(dot->GetInstanceID());
    size_t objects = world.t.engine().objects().size();
    for (int frame = 0; frame < 30; ++frame) {
        preview->Show({0, 0, 0}, {0.1f * frame, 1, 0}, 300, 1, 1);
        world.t.Step();
    }
    EXPECT_EQ(world.t.engine().objects().size(), objects);
    ASSERT_EQ(preview->points.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(preview->points[i]->GetInstanceID(), ids[i]);
}

TEST_F(TrajectoryTest, ABodyLaunchedByTheConventionFollowsTheDots) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    const Vector3 aim{0.6f, 0.8f, 0};
    const float force = 900, mass = 1.5f, gravityScale = 0.8f;
    GameObject* stone = GameObject::Create("Stone");
    stone->transform()->SetPosition({-3, -4});
    auto* body = stone->AddComponent<Rigidbody2D>();
    body->SetMass(mass);
    body->SetGravityScale(gravityScale);
    stone->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    // Whatever the stone falls in this step is absorbed below: the path starts from its position
    // afterwards, and its velocity is set back to zero.
    world.t.Step();

    preview->Show(stone->transform()->position(), aim, force, mass, gravityScale);
    body->SetVelocity({0, 0});  // launched from rest, as a weapon's projectile is
    // An impulse of force × step time equals the force held for one step: 900 × 0.02 ÷ 1.5 = 12
    // units a second along the unit aim.
    body->AddForce(Vector2{aim.x, aim.y} * force * Time::fixedDeltaTime(), ForceMode2D::Impulse);
    // One physics step a frame: 5 frames are 0.1 s, the second dot.
    for (int dot : {1, 3, 5}) {
        // The steps add up over the loop to 5, 10 and 15, or 0.1, 0.2 and 0.3 s, the times of dots
        // 1, 3 and 5.
        world.t.Step(5);
        Vector3 at = stone->transform()->position();
        // Stepwise integration falls slightly further than the closed form, by up to about 7.848 ×
        // 0.02 × 0.3 ÷ 2 = 0.024 at the last check, hence the tolerance.
        EXPECT_NEAR(at.x, Dot(preview, dot).x, 0.05f) << "dot " << dot;
        EXPECT_NEAR(at.y, Dot(preview, dot).y, 0.05f) << "dot " << dot;
    }
}

TEST_F(TrajectoryTest, APointOverlapsWithinOneAndThreeQuartersOfADot) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    preview->Show({0, 0, 0}, {1, 1, 0}, 400, 1, 1);
    Vector3 dot = Dot(preview, 7);
    // An offset in depth keeps dot 7 the nearest, because the others also differ in x. The limit
    // is thus measured against one dot, and depth is part of the distance.
    EXPECT_TRUE(preview->IsOverlapping(dot + Vector3{0, 0, 1.75f}));
    EXPECT_FALSE(preview->IsOverlapping(dot + Vector3{0, 0, 1.76f}));
    preview->Hide();  // hidden dots still answer
    EXPECT_TRUE(preview->IsOverlapping(dot + Vector3{0, 0, 1.75f}));
    EXPECT_FALSE(preview->IsOverlapping({30, 30, 0}));
}

// A preview that notes how often it was asked.
class CountingIndicator : public IThrowIndicator {
public:
    explicit CountingIndicator(bool overlaps) : overlaps(overlaps) {}
    void Show(Vector3, Vector3, float, float, float) override { ++shows; }
    void Hide() override { ++hides; }
    bool IsOverlapping(Vector3) override {
        ++asked;
        return overlaps;
    }
    bool overlaps;
    int shows = 0, hides = 0, asked = 0;
};

TEST_F(TrajectoryTest, ACompoundForwardsAndOverlapsWhenAnyDoes) {
    CountingIndicator no(false), yes(true), after(true);
    ThrowIndicatorCompount compound({&no, &yes, &after});
    compound.Show({}, {1, 0, 0}, 1, 1, 1);
    compound.Hide();
    EXPECT_TRUE(compound.IsOverlapping({}));
    EXPECT_EQ(no.shows + yes.shows + after.shows, 3);
    EXPECT_EQ(no.hides + yes.hides + after.hides, 3);
    // The previews are asked in list order up to the first that overlaps, so the one after it is
    // not asked.
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(after.asked, 0);
    EXPECT_FALSE(ThrowIndicatorCompount({&no}).IsOverlapping({}));

    ThrowTrajectory* near = MakePreview();
    ThrowTrajectory* far = MakePreview();
    world.t.Step();
    near->Show({0, 0, 0}, {0, 1, 0}, 300, 1, 1);
    far->Show({4, 0, 0}, {0, 1, 0}, 300, 1, 1);
    // Kept by value, since the dot cannot be read through the preview once that is destroyed. It
    // lies 4 units from the near path, out of reach of its dots.
    Vector3 farDot = Dot(far, 3);
    ThrowIndicatorCompount previews({near, far});
    EXPECT_TRUE(previews.IsOverlapping(Dot(near, 3)));
    EXPECT_TRUE(previews.IsOverlapping(farDot));
    EXPECT_FALSE(previews.IsOverlapping({20, 0, 0}));
    Object::Destroy(far);  // a destroyed preview drops out
    world.t.Step();
    EXPECT_FALSE(previews.IsOverlapping(farDot));
    EXPECT_TRUE(previews.IsOverlapping(Dot(near, 3)));
}

TEST_F(TrajectoryTest, WithoutDotsOrMassItLogsAndShowsNothing) {
    ThrowTrajectory* empty = MakePreview(0.04f, 0.05f);
    world.t.Step();
    EXPECT_TRUE(empty->points.empty());
    EXPECT_TRUE(world.t.logs().Contains(LogLevel::Error, "shows no dots"));
    empty->Show({0, 0, 0}, {0, 1, 0}, 300, 1, 1);
    EXPECT_FALSE(Shown(empty));
    EXPECT_FALSE(empty->IsOverlapping({0, 0, 0}));

    ThrowTrajectory* nonsense = MakePreview(1, 0);
    world.t.Step();
    EXPECT_TRUE(nonsense->points.empty());

    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    // The two previews without dots have already logged errors, which would spoil the count below.
    world.t.logs().Clear();
    // A mass of zero or less gives no usable launch speed, so both calls are refused, yet the
    // preview logs the error once.
    for (float mass : {0.0f, -1.0f}) preview->Show({0, 0, 0}, {0, 1, 0}, 300, mass, 1);
    EXPECT_FALSE(Shown(preview));
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 1) << world.t.logs().Dump();
}

TEST_F(TrajectoryTest, ADisabledPreviewIgnoresShowButStillHidesAndAnswers) {
    ThrowTrajectory* preview = MakePreview();
    world.t.Step();
    preview->Show({0, 0, 0}, {0, 1, 0}, 300, 1, 1);
    Vector3 dot = Dot(preview, 4);
    preview->SetEnabled(false);
    // Had this call moved the dots, they would start at x = 5, too far from the old dot at x = 0
    // for the overlap below.
    preview->Show({5, 5, 0}, {1, 0, 0}, 300, 1, 1);
    EXPECT_TRUE(preview->IsOverlapping(dot));
    preview->Hide();
    EXPECT_FALSE(Shown(preview));
    preview->Show({0, 0, 0}, {0, 1, 0}, 300, 1, 1);
    EXPECT_FALSE(Shown(preview));
}

}  // namespace
