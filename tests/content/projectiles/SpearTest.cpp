// The spear's head and shaft on the real template, against a real ragdoll, prop and rope.
#include <gtest/gtest.h>

#include "content/projectiles/PiercedWithSpear.h"
#include "content/projectiles/SpearBehaviour.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "content/ropes/Rope.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Throws or plants spears from the template in a world without gravity, steps the physics and
// reads back what each meeting left behind. The fixture sets up the camera and gravity before a
// test spawns anything, so an unhindered spear flies level. The outcome depends on what is hit: a
// ragdoll is hung on a joint, a movable prop takes the spear as its child, a wall freezes it, and
// a rope is cut while the spear flies on.
class SpearTest : public ContentTestWorld {
protected:
    SpearTest() {
        MainCamera();
        Physics2D::SetGravity({0, 0});
    }

    // A spear flying right at speed, head first.
    SpearBehaviour* Throw(Vector2 from, float speed) {
        // The head lies on the template's −x side, so a turn of 180 degrees points it right, the
        // way Shoot then sends it.
        GameObject* go = LevelWorld::Spawn("Prefabs/Projectiles/Spear", Vector3(from), 180);
        auto* spear = go->GetComponent<SpearBehaviour>();
        spear->Shoot({speed, 0, 0});
        return spear;
    }
    static int Skewers(SpearBehaviour* spear) {
        return static_cast<int>(spear->gameObject()->GetComponents<DistanceJoint2D>().size());
    }
};

// The head kills an enemy into its ragdoll around the spear's shaft: here two shafts stand in
// the body when it turns into a ragdoll.
TEST_F(SpearTest, EachRagdollIsSkeweredOnceAndRidesTheSpear) {
    GameObject* humanoid = Spawn("Prefabs/Characters/Humanoid", {0, -1});
    auto spearAt = [this](Vector2 at) {
        return LevelWorld::Spawn("Prefabs/Projectiles/Spear", Vector3(at), 180)
            ->GetComponent<SpearBehaviour>();
    };
    SpearBehaviour* spears[] = {spearAt({0.2f, 0.45f}), spearAt({0.2f, -0.1f})};
    Steps(1);
    humanoid->GetComponent<Ragdoll2D>()->EnableRagdoll();
    Steps(2);
    // Either shaft may be the one that takes the body, so the sum is checked here and the holder
    // is looked up afterwards.
    EXPECT_EQ(Skewers(spears[0]) + Skewers(spears[1]), 1);
    EXPECT_EQ(humanoid->GetComponentsInChildren<PiercedWithSpear>().size(), 1u);
    EXPECT_TRUE(humanoid->GetComponent<PiercedWithSpear>()) << "marked on the ragdoll's root";
    SpearBehaviour* holding = Skewers(spears[0]) ? spears[0] : spears[1];
    Rigidbody2D* pinned = holding->GetComponent<DistanceJoint2D>()->connectedBody();
    ASSERT_NE(pinned, nullptr);
    Vector2 before = pinned->position();
    Vector2 spearBefore = holding->PhysicalBody()->position();
    holding->PhysicalBody()->SetVelocity({8, 0});
    t.StepSeconds(0.5);
    float spearMoved = holding->PhysicalBody()->position().x - spearBefore.x;
    float boneMoved = pinned->position().x - before.x;
    // Without this lower bound the comparison below would also pass if neither of the two had
    // moved.
    EXPECT_GT(boneMoved, 0.2f) << "hanging on the spear, the ragdoll goes with it";
    EXPECT_NEAR(boneMoved, spearMoved, 0.15f);
}

TEST_F(SpearTest, ASpearInAMovableRideAlongAndIsDoneReacting) {
    Rigidbody2D* prop =
        Box("Prop", "DynamicPhysicalObject", {1, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    SpearBehaviour* spear = Throw({-1.5f, 0}, 15);
    // Sticking removes the SpearBehaviour, so from here on the test goes through the game object
    // and leaves the component pointer alone.
    Ref<GameObject> go = spear->gameObject();
    Steps(10);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform()->parent(), prop->transform());
    EXPECT_FALSE(go->GetComponent<SpearBehaviour>());
    EXPECT_FALSE(go->GetComponent<Rigidbody2D>());
    EXPECT_FALSE(go->transform()->Find("HeadTrigger"));
    EXPECT_TRUE(go->transform()->GetChild(0)->GetComponent<PolygonCollider2D>());
    Vector3 stuck = go->transform()->position();
    // With its own body gone the spear can move only through its parent: 2 units a second for one
    // second lifts both by 2.
    prop->SetVelocity({0, 2});
    t.StepSeconds(1);
    EXPECT_NEAR(go->transform()->position().y, stuck.y + 2, 0.05f);
    EXPECT_NEAR(go->transform()->position().x, stuck.x, 0.05f);
}

TEST_F(SpearTest, AWallStopsTheSpearWhereItHits) {
    Box("Wall", "Default", {1.5f, 0}, {1, 4}, RigidbodyType2D::Static);
    SpearBehaviour* spear = Throw({-1.5f, 0}, 15);
    Steps(20);
    EXPECT_FALSE(spear->isShoot);
    EXPECT_EQ(spear->PhysicalBody()->velocity(), Vector2{});
    EXPECT_EQ(spear->PhysicalBody()->constraints(), RigidbodyConstraints2D::FreezeAll);
    // The wall is 1 wide around x = 1.5, so its near face is at 1.0 and the spear's origin must
    // stay short of it.
    EXPECT_LT(spear->transform()->position().x, 1.0f);
}

TEST_F(SpearTest, ASpearCutsARopeAndFliesOn) {
    GameObject* hanging = Spawn("Prefabs/Ropes/ChainWithCrate", {0, 2});
    Rope* rope = hanging->transform()->Find("Rope")->GetComponent<Rope>();
    SpearBehaviour* spear = Throw({-3, 0.5f}, 15);
    Steps(30);
    ASSERT_EQ(rope->cutBy.size(), 1u);
    EXPECT_EQ(rope->cutBy[0].get(), spear->transform());
    EXPECT_TRUE(spear->isShoot);
    EXPECT_GT(spear->transform()->position().x, 1);
}

}  // namespace
