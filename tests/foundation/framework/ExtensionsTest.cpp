/*
 * Checks the small framework helpers: deep child search, component lookup, vector clamping, layer
 * masks, shuffling, random picks, number ranges and durations read from JSON. Tests that build
 * GameObjects use the HierarchyTest fixture, which starts an engine and registers Marker before
 * components are added. The others call static helpers directly, mostly over tables of input and
 * expected output. Random tests seed the generator first, so their counts repeat from run to run.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "foundation/framework/FloatExtension.h"
#include "foundation/framework/GetComponentFromChild.h"
#include "foundation/framework/ListExtension.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "foundation/framework/TimeSpanSerializable.h"
#include "foundation/framework/TransformDeepChildExtension.h"
#include "foundation/framework/Vector2Extension.h"
#include "tests/support/GameTestEngine.h"

namespace {

class Marker : public MonoBehaviour {};

GameObject* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform());
}

class HierarchyTest : public ::testing::Test {
protected:
    void SetUp() override { TypeRegistry::Instance().Register<Marker>("Tests.Marker"); }
    GameTestEngine t;
};

TEST_F(HierarchyTest, FindDeepChildPrefersDirectChildrenThenSearchesDepthFirst) {
    //  root
    //  ├─ a ─ a1 ─ target (deep)
    //  ├─ b ─ target (shallow, but under the second child)
    //  └─ target (direct)
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child(root, "a");
    GameObject* deep = Child(Child(a, "a1"), "target");
    GameObject* b = Child(root, "b");
    // Created before the direct child, so a search that simply took the first match in creation or
    // depth-first order would not return the direct one.
    GameObject* underB = Child(b, "target");

    GameObject* direct = Child(root, "target");
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root->transform(), "target"),
              direct->transform());

    // The immediate form removes the object at once, so the next search needs no engine step in
    // between.
    Object::DestroyImmediate(direct);
    // Without a direct hit, the first child's whole subtree comes before the second child.
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root->transform(), "target"),
              deep->transform());
    // Takes a1 and the deep target along with it, which leaves the one under b as the only match.
    Object::DestroyImmediate(a);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root->transform(), "target"),
              underB->transform());
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(root->transform(), "missing"), nullptr);
    EXPECT_EQ(TransformDeepChildExtension::FindDeepChild(nullptr, "target"), nullptr);
}

TEST_F(HierarchyTest, ComponentFromNamedChildNeedsBothTheChildAndTheComponent) {
    GameObject* root = GameObject::Create("root");
    // The hand exists but carries no Marker, while "leg" below does not exist at all; both lookups
    // must answer null.
    GameObject* bare = Child(Child(root, "arm"), "hand");
    auto* marker = Child(root, "head")->AddComponent<Marker>();
    EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<Marker>(root, "head"), marker);
    EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<Marker>(root, "hand"), nullptr);
    EXPECT_EQ(GetComponentFromChild::GetComponentFromNamedChild<Marker>(root, "leg"), nullptr);
    EXPECT_NE(bare, nullptr);
}

TEST_F(HierarchyTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* go = GameObject::Create("go");
    auto* added = MotoroEngineExtensions::GetOrAddComponent<Marker>(go);
    EXPECT_EQ(MotoroEngineExtensions::GetOrAddComponent<Marker>(go), added);
    // Counting the components catches a second Marker that comparing the returned pointers alone
    // could miss.
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
}

TEST(MotoroEngineExtensionsTest, ClampMagnitudeKeepsTheLengthInsideTheRange) {
    struct Case {
        Vector2 v, minMax, expected;
    } cases[] = {
        {{3, 4}, {1, 10}, {3, 4}},              // inside
        {{0.3f, 0.4f}, {1, 10}, {0.6f, 0.8f}},  // too short: stretched to the minimum
        {{30, 40}, {1, 10}, {6, 8}},            // too long: cut to the maximum
        {{0, 0}, {1, 10}, {0, 0}},              // no direction to stretch along
        {{0, 5}, {5, 5}, {0, 5}},               // exactly on both bounds
    };
    // The direction stays and only the length changes. (0.3, 0.4) has length 0.5, so reaching the
    // minimum of 1 doubles it to (0.6, 0.8); (30, 40) has length 50 and is scaled by 10/50 to (6,
    // 8). The zero vector must come back as zero, not as the result of dividing by its length.
    for (const Case& c : cases) {
        Vector2 got = MotoroEngineExtensions::ClampMagnitude(c.v, c.minMax);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5) << c.v.x << "," << c.v.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5) << c.v.x << "," << c.v.y;
    }
}

TEST(MotoroEngineExtensionsTest, MaskContainsExactlyItsLayers) {
    struct Case {
        int mask, layer;
        bool expected;
    } cases[] = {
        {0b1010, 1, true},   {0b1010, 3, true}, {0b1010, 0, false},
        {0b1010, 2, false},  {0, 0, false},     {-1, 31, true},
        {1 << 31, 31, true}, {-1, 32, false},   {-1, -1, false},
    };
    // 0b1010 holds layers 1 and 3. The mask -1 has all 32 bits set, yet layers 32 and -1 must
    // answer false: they lie outside 0 to 31, where shifting a 32-bit int is undefined. Layer 31
    // is the sign bit, so a test for a result greater than zero would miss it.
    for (const Case& c : cases) {
        EXPECT_EQ(MotoroEngineExtensions::Contains(LayerMask(c.mask), c.layer), c.expected)
            << c.mask << " " << c.layer;
    }
}

TEST(MotoroEngineExtensionsTest, ShuffleMakesEveryOrderEquallyLikely) {
    // The fixed seed keeps the counts the same on each run, so the narrow band below cannot fail
    // by chance from one run to the next.
    Random::InitState(12345);
    std::map<std::vector<int>, int> seen;
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> list{0, 1, 2};
        MotoroEngineExtensions::Shuffle(list);
        ++seen[list];
    }
    // Three items have 3! = 6 orders. An order that never came up would have no map entry, so the
    // loop below could not notice it.
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [order, count] : seen) {
        // The expected count is 60000 / 6 = 10000, and the band runs from 9600 to 10400. A shuffle
        // that swaps each place with any of the three has 27 equally likely paths, giving orders
        // 4/27 or 5/27 of the rounds, about 8889 or 11111, and falls outside.
        EXPECT_GT(count, rounds / 6 * 0.96);
        EXPECT_LT(count, rounds / 6 * 1.04);
    }
    std::vector<int> empty;
    MotoroEngineExtensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(ListExtensionTest, GetRandomPicksAnItemAndNothingFromAnEmptyList) {
    Random::InitState(7);
    std::vector<int> items{4, 8, 15};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[ListExtension::GetRandom(items)];
    EXPECT_EQ(seen.size(), 3u);
    // Together with the size check, this shows that the three keys are exactly the three items and
    // nothing else was returned.
    EXPECT_EQ(seen.count(4) + seen.count(8) + seen.count(15), 3u);

    // An empty list yields the item type's zero value: null for a pointer, 0 for an int. For ints,
    // the caller cannot tell that from a real 0 in the list.
    EXPECT_EQ(ListExtension::GetRandom(std::vector<Marker*>{}), nullptr);
    EXPECT_EQ(ListExtension::GetRandom(std::vector<int>{}), 0);
}

TEST(VectorAndFloatExtensionTest, AnglesAndRanges) {
    // Angles are in degrees, counter-clockwise from the positive x axis. Downwards is -90 rather
    // than 270, and the length has no influence, as (0, -2) shows.
    EXPECT_NEAR(Vector2Extension::GetRotation({1, 0}), 0, 1e-4);
    EXPECT_NEAR(Vector2Extension::GetRotation({0, 1}), 90, 1e-4);
    EXPECT_NEAR(Vector2Extension::GetRotation({-1, 0}), 180, 1e-4);
    EXPECT_NEAR(Vector2Extension::GetRotation({0, -2}), -90, 1e-4);
    // The trip through Vector2 loses z, so 3 comes back as 0.
    EXPECT_EQ(Vector2Extension::ToVector3(Vector2Extension::ToVector2({1, 2, 3})),
              Vector3(1, 2, 0));

    EXPECT_FLOAT_EQ(FloatExtension::Normalize01(15, 10, 20), 0.5f);
    // Values outside the range are not clamped: (25 - 10) / (20 - 10) = 1.5.
    EXPECT_FLOAT_EQ(FloatExtension::Normalize01(25, 10, 20), 1.5f);
    // The inverse mapping: -4 + 0.25 * 8 = -2.
    EXPECT_FLOAT_EQ(FloatExtension::NormalizeFrom01(0.25f, -4, 4), -2);
    EXPECT_FLOAT_EQ(FloatExtension::NormalizeFrom01(FloatExtension::Normalize01(7, 2, 12), 2, 12),
                    7);
}

TEST(TimeSpanSerializableTest, ContentFieldsBecomeADuration) {
    auto json = ordered_json::parse(R"({"_days": 1, "_hours": 2, "_minutes": 3, "_seconds": 4})");
    TimeSpanSerializable span;
    FieldReadContext ctx;
    // Fills the span by field name through its registered type, the way content is loaded.
    ReadFields(TypeRegistry::Instance().Get<TimeSpanSerializable>(), &span, json, ctx);
    EXPECT_EQ(span.Days(), 1);
    // Seconds() gives the seconds part, not the total; the conversion to std::chrono::seconds
    // gives the whole 93784.
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(std::chrono::seconds(span).count(), 86400 + 2 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(std::chrono::seconds(TimeSpanSerializable::Zero()).count(), 0);
}

}  // namespace
