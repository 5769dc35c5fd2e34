/*
 * Loads templates and materials from files and checks that the references in them end up on live
 * joints and colliders, and that physics then behaves accordingly. A test instantiates a template,
 * looks up its children by name, compares the references, and steps the world to see their effect.
 * Copies of live objects and a JSON overwrite at run time are covered as well. The log is part of
 * the result: good content must leave no errors, and a missing asset must leave one that names the
 * file and field.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/support/TestEngine.h"

namespace {

// Templates and materials from the fixtures folder, one fixed step per frame.
class ContentFieldsTest : public ::testing::Test {
protected:
    ContentFieldsTest() : t_(Options()) {
        // The engine takes ownership of the world; world_ is a plain pointer to it, usable as long
        // as t_ lives.
        world_ = t_.engine().AddModule(std::make_unique<PhysicsWorld2D>(t_.engine()));
    }

    static TestEngine::Options Options() {
        TestEngine::Options o;
        // One frame is as long as one fixed step, so Step(50) is one second of simulation.
        o.frameSeconds = 0.02;
        o.assetsDir = ZQ_PHYSICS_FIXTURES;
        return o;
    }

    // Returns null when there is no child of that name.
    static GameObject* Child(GameObject* go, const std::string& name) {
        Transform* t = go->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }

    // World distance between the joint's anchor and the connected body's anchor.
    static float AnchorGap(const HingeJoint2D* hinge) {
        Vector2 own = hinge->transform()->TransformPoint(hinge->anchor());
        Vector2 other =
            hinge->connectedBody()->transform()->TransformPoint(hinge->connectedAnchor());
        return Vector2::Distance(own, other);
    }

    TestEngine t_;
    PhysicsWorld2D* world_;
};

// Takes one rig through three stages: loaded from its template, copied while running, and with its
// reference cleared. The later stages start from wherever the falling bodies are by then.
TEST_F(ContentFieldsTest, AHingeInATemplateHoldsTheBodyItsReferenceNames) {
    GameObject* rig = Instantiate(Resources::Load<Prefab>("Physics/Pendulum"), {5, 3, 0}, 0);
    ASSERT_TRUE(rig) << t_.logs().Dump();
    auto* pivot = Child(rig, "Pivot")->GetComponent<Rigidbody2D>();
    auto* hinge = Child(rig, "Bob")->GetComponent<HingeJoint2D>();
    ASSERT_TRUE(pivot && hinge);
    EXPECT_EQ(hinge->connectedBody(), pivot);

    // Both bodies fall: a hinge tied to the world instead would leave the pivot behind.
    t_.Step(50);
    EXPECT_TRUE(hinge->built());
    // Free fall over one second covers nearly 5 units, so a pivot released at about 3 ends below
    // 0.
    EXPECT_LT(pivot->position().y, 3 - 3.0f);
    EXPECT_LT(AnchorGap(hinge), 0.05f);
    EXPECT_EQ(t_.logs().Count(LogLevel::Error), 0) << t_.logs().Dump();

    // A copy's hinge holds the copy's pivot.
    GameObject* copy = Instantiate(rig, {-5, 3, 0}, 0);
    auto* copyPivot = Child(copy, "Pivot")->GetComponent<Rigidbody2D>();
    auto* copyHinge = Child(copy, "Bob")->GetComponent<HingeJoint2D>();
    EXPECT_EQ(copyHinge->connectedBody(), copyPivot);
    t_.Step(25);
    EXPECT_LT(AnchorGap(copyHinge), 0.05f);

    // Clearing the field at run time ties Bob to the world where its anchor is.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"connectedBody": null})", *hinge));
    EXPECT_EQ(hinge->connectedBody(), nullptr);
    // The pin is noted before the next step, because Bob is still moving and the world anchor is
    // taken where he is now.
    Vector2 pin = hinge->transform()->TransformPoint(hinge->anchor());
    float pivotY = pivot->position().y;
    t_.Step(25);
    Vector2 anchorNow = hinge->transform()->TransformPoint(hinge->anchor());
    EXPECT_LT(Vector2::Distance(anchorNow, pin), 0.05f);
    // No longer held by the hinge, the pivot goes on falling while Bob stays pinned.
    EXPECT_LT(pivot->position().y, pivotY - 1);
}

TEST_F(ContentFieldsTest, EveryJointKindTakesItsConnectedBodyFromContent) {
    GameObject* rack = Instantiate(Resources::Load<Prefab>("Physics/EveryJoint"));
    ASSERT_TRUE(rack) << t_.logs().Dump();
    auto* pivot = Child(rack, "Pivot")->GetComponent<Rigidbody2D>();
    // Held through the base class, so one loop can check five joint types.
    Joint2D* joints[] = {
        Child(rack, "Hinged")->GetComponent<HingeJoint2D>(),
        Child(rack, "Tethered")->GetComponent<DistanceJoint2D>(),
        Child(rack, "Welded")->GetComponent<FixedJoint2D>(),
        Child(rack, "Sliding")->GetComponent<SliderJoint2D>(),
        Child(rack, "Sprung")->GetComponent<SpringJoint2D>(),
    };
    // The joints are checked after a step because built() tells whether the joint exists in the
    // simulation, not just in the content.
    t_.Step();
    for (Joint2D* joint : joints) {
        ASSERT_TRUE(joint);
        SCOPED_TRACE(joint->gameObject()->name());
        EXPECT_EQ(joint->connectedBody(), pivot);
        EXPECT_TRUE(joint->built());
    }
    EXPECT_EQ(t_.logs().Count(LogLevel::Error), 0) << t_.logs().Dump();
}

// Shoots a ball at a wall, once with a material that loads and once with one that is missing. With
// bounciness 1 the speed turns from 10 to -10; with the default it drops to 0.
TEST_F(ContentFieldsTest, AColliderTakesItsMaterialFromAFileOrKeepsTheDefault) {
    world_->SetGravity({0, 0});
    struct Case {
        const char* path;
        const char* material;  // null: the default
        float velocityAfterWall;
        const char* error;
    };
    const Case cases[] = {
        {"Physics/BouncyBall", "Physics/Bouncy", -10, nullptr},
        {"Physics/LostBall", nullptr, 0,
         "Resources/Physics/LostBall.json at /components/1/sharedMaterial: missing asset "
         "\"Physics/Nowhere\""},
    };
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The error checks below are per case, so messages from the previous one must not count.
        t_.logs().Clear();
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({5, y, 0});
        wall->AddComponent<BoxCollider2D>()->SetSize({1, 2});
        GameObject* ball = Instantiate(Resources::Load<Prefab>(c.path), {0, y, 0}, 0);
        // A missing material is an error in the log but does not stop the ball from being created.
        ASSERT_TRUE(ball) << t_.logs().Dump();
        auto* collider = ball->GetComponent<CircleCollider2D>();
        if (c.material) {
            // Loading the same path again must give the same object, so comparing pointers shows
            // that the material is shared and not duplicated.
            EXPECT_EQ(collider->sharedMaterial(),
                      Resources::Load<PhysicsMaterial2D>(c.material).get());
            EXPECT_EQ(collider->bounciness(), 1);
            EXPECT_EQ(collider->friction(), 0);
        } else {
            // The collider still answers with default values when it has no material, so callers
            // need no null check for these two.
            EXPECT_EQ(collider->sharedMaterial(), nullptr);
            EXPECT_EQ(collider->bounciness(), PhysicsMaterial2D::kDefaultBounciness);
            EXPECT_EQ(collider->friction(), PhysicsMaterial2D::kDefaultFriction);
        }
        if (c.error) {
            EXPECT_TRUE(t_.logs().Contains(LogLevel::Error, c.error)) << t_.logs().Dump();
        } else {
            EXPECT_EQ(t_.logs().Count(LogLevel::Error), 0) << t_.logs().Dump();
        }
        auto* rb = ball->GetComponent<Rigidbody2D>();
        rb->SetVelocity({10, 0});
        t_.Step(50);
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterWall, 0.1f);
        // Without gravity the balls stay in their own rows, so 10 units keep the cases apart.
        y += 10;
    }
}

TEST_F(ContentFieldsTest, AMaterialTravelsToCopiesOfItsCollider) {
    GameObject* ball = Instantiate(Resources::Load<Prefab>("Physics/BouncyBall"));
    ASSERT_TRUE(ball);
    auto* collider = ball->GetComponent<CircleCollider2D>();
    PhysicsMaterial2D* material = collider->sharedMaterial();
    ASSERT_TRUE(material);

    GameObject* copy = Instantiate(ball);
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->sharedMaterial(), material);

    // One made in code is shared with copies too, without the collider owning it.
    PhysicsMaterial2D sticky(1, 0);
    collider->SetSharedMaterial(&sticky);
    GameObject* stickyCopy = Instantiate(ball);
    EXPECT_EQ(stickyCopy->GetComponent<CircleCollider2D>()->sharedMaterial(), &sticky);
    EXPECT_EQ(stickyCopy->GetComponent<CircleCollider2D>()->friction(), 1);
}

}  // namespace
