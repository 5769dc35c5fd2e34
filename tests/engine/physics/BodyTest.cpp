/*
 * Steps a physics world by hand and checks that bodies, colliders and transforms stay in
 * agreement. The tests set up objects, call Steps and compare with values worked out from a step
 * of 0.02 seconds, so 50 steps are one second. Transforms moved by code are taken up at the next
 * step, and stepping writes body poses back to the transforms. Impulses, mass and collider
 * attachment are expected to show at once, without a step. Where a speed must be predictable,
 * gravity is switched off first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

class BodyTest : public PhysicsTestWorld {};

TEST_F(BodyTest, ABallOfBounciness1KeepsItsSpeedOffAWall) {
    world_->SetGravity({0, 0});
    PhysicsMaterial2D bouncy(0, 1);
    Wall("Wall", {5, 0}, {1, 10});
    Rigidbody2D* ball = Ball("Ball", {0, 0});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(&bouncy);
    ball->SetAngularDrag(0);
    ball->SetVelocity({10, 0});
    // One second at speed 10 covers 10 units. The wall's near face is at 4.5, so a ball of radius
    // r turns at 4.5 - r and ends near -1 - 2r, left of its start.
    Steps(50);
    EXPECT_NEAR(ball->velocity().x, -10, 0.1f);
    EXPECT_NEAR(ball->velocity().y, 0, 1e-3f);
    EXPECT_LT(ball->position().x, 0);
}

TEST_F(BodyTest, ObjectsFollowTheirBodiesAndCodeMovesTeleportBodies) {
    world_->SetGravity({0, 0});
    Rigidbody2D* rb = Box("Box", {0, 0});
    rb->SetAngularDrag(0);
    rb->SetVelocity({1, 0});
    rb->SetAngularVelocity(90);
    Steps(50);
    Transform* t = rb->transform();
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    EXPECT_NEAR(t->eulerAngles().z, 90, 0.01f);

    t->SetPosition({-4, 2, 0});
    Steps(1);
    // The body is moved to -4 first and then travels one step at speed 1, hence the extra 0.02.
    EXPECT_NEAR(rb->position().x, -4 + 0.02f, 1e-3f);
    EXPECT_NEAR(rb->position().y, 2, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-3f);  // a teleport keeps the velocity
}

TEST_F(BodyTest, ABodyOnAChildObjectFollowsAParentTeleport) {
    world_->SetGravity({0, 0});
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* rb = child->AddComponent<Rigidbody2D>();
    child->AddComponent<BoxCollider2D>();
    // Settles the body at (1, 0) first, so that the next step has to notice a move of the parent
    // alone: 10 + 1 gives 11.
    Steps(1);
    parent->transform()->SetPosition({10, 5, 0});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 11, 1e-4f);
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);
    EXPECT_NEAR(child->transform()->position().x, 11, 1e-4f);
}

TEST_F(BodyTest, ABodyUnderAMovingBodyKeepsItsOwnWorldPose) {
    world_->SetGravity({0, 0});
    Rigidbody2D* outer = Box("Outer", {0, 0});
    GameObject* inner = GameObject::Create("Inner", outer->transform());
    inner->transform()->SetLocalPosition({0, 3, 0});
    auto* innerBody = inner->AddComponent<Rigidbody2D>();
    inner->AddComponent<BoxCollider2D>();
    outer->SetVelocity({5, 0});
    // Half a second at speed 5 takes the outer body to 2.5. The inner one stays at world x 0, so
    // its local x has to become -2.5; plain parenting would have carried it along.
    Steps(25);
    EXPECT_NEAR(outer->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(inner->transform()->position().x, 0, 1e-3f);
    EXPECT_NEAR(innerBody->position().x, 0, 1e-3f);
    EXPECT_NEAR(inner->transform()->position().y, 3, 1e-3f);
}

TEST_F(BodyTest, CollidersJoinTheNearestAncestorBodyOrStandAlone) {
    Rigidbody2D* rb = Box("Root", {0, 0});
    GameObject* mid = GameObject::Create("Mid", rb->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    leaf->transform()->SetLocalPosition({2, 0, 0});
    auto* leafBox = leaf->AddComponent<BoxCollider2D>();
    auto* alone = Wall("Alone", {0, -5}, {1, 1});
    EXPECT_EQ(leafBox->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliders().size(), 2u);
    EXPECT_EQ(alone->attachedRigidbody(), nullptr);
    EXPECT_NEAR(leafBox->bounds().center.x, 2, 1e-4f);

    // A body added in between takes the leaf over; destroying it hands the leaf back.
    auto* midBody = mid->AddComponent<Rigidbody2D>();
    EXPECT_EQ(leafBox->attachedRigidbody(), midBody);
    Object::DestroyImmediate(midBody);
    EXPECT_EQ(leafBox->attachedRigidbody(), rb);

    // Falling, the root carries the leaf's shape along.
    Steps(25);
    // The leaf lies at local y 0, so its centre keeps the root's height as long as the root falls
    // without turning.
    EXPECT_NEAR(leafBox->bounds().center.y, rb->position().y, 1e-4f);
    EXPECT_LT(rb->position().y, -1);
}

TEST_F(BodyTest, MassIsTheSetOneWhateverTheShapes) {
    world_->SetGravity({0, 0});
    Rigidbody2D* small = Box("Small", {0, 0}, {0.5f, 0.5f});
    Rigidbody2D* large = Box("Large", {5, 0}, {3, 3});
    small->SetMass(2);
    large->SetMass(2);
    // Impulse over mass: 4 / 2 gives 2 for both, although the areas are 0.25 and 9. The velocity
    // changes in the call, before any step.
    small->AddForce({4, 0}, ForceMode2D::Impulse);
    large->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(small->velocity().x, 2, 1e-4f);
    EXPECT_NEAR(large->velocity().x, 2, 1e-4f);
    // A continuous force acts over one step: dv = F dt / m.
    small->AddForce({0, 100});
    Steps(1);
    EXPECT_NEAR(small->velocity().y, 100 * 0.02f / 2, 1e-3f);
    // An impulse off centre turns the body too.
    large->AddForceAtPosition({0, 1}, {6.5f, 0}, ForceMode2D::Impulse);
    // The push is upwards, 1.5 to the right of the centre, which turns the body counterclockwise,
    // the positive direction.
    EXPECT_GT(large->angularVelocity(), 0);
}

TEST_F(BodyTest, FrozenAxesAndRotationHold) {
    Rigidbody2D* slider = Box("Slider", {0, 5});
    slider->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    slider->SetVelocity({3, 0});
    Rigidbody2D* pinned = Box("Pinned", {5, 5});
    pinned->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    // Pushed off centre, which would both lift and spin a free body, so position and rotation are
    // tested at once.
    pinned->AddForceAtPosition({0, 50}, {5.5f, 5}, ForceMode2D::Impulse);
    Steps(50);
    EXPECT_NEAR(slider->position().y, 5, 0.01f);
    EXPECT_GT(slider->position().x, 2);
    EXPECT_NEAR(pinned->position().x, 5, 0.01f);
    EXPECT_NEAR(pinned->position().y, 5, 0.01f);
    EXPECT_NEAR(pinned->rotation(), 0, 1e-3f);

    // Lifting the constraints lets gravity act again.
    slider->SetConstraints(RigidbodyConstraints2D::None);
    Steps(10);
    EXPECT_LT(slider->position().y, 4.9f);
}

TEST_F(BodyTest, KinematicMovesPushDynamicBodiesAndRestoreTheVelocity) {
    world_->SetGravity({0, 0});
    Rigidbody2D* pusher = Box("Pusher", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic);
    Rigidbody2D* crate = Box("Crate", {1.2f, 0});
    auto* log = crate->gameObject()->AddComponent<ContactLog>();
    for (int i = 1; i <= 25; ++i) {
        // Targets 0.04 apart at 0.02 seconds a step make a speed of 2, the value the contact log
        // reports below. The last target is 0.04 * 25 = 1.
        pusher->MovePosition({0.04f * i, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->position().x, 1, 1e-3f);
    // The speed used to reach a target is temporary: once the step is over, the body's own
    // velocity, zero here, is back.
    EXPECT_EQ(pusher->velocity(), Vector2{});
    EXPECT_GT(crate->position().x, 1.9f);
    ASSERT_NE(log->Last("enter"), nullptr);
    EXPECT_NEAR(log->Last("enter")->relativeVelocity.x, 2, 1e-3f);  // the move's speed

    pusher->MoveRotation(45);
    Steps(1);
    EXPECT_NEAR(pusher->rotation(), 45, 1e-3f);
    EXPECT_EQ(pusher->angularVelocity(), 0);
}

TEST_F(BodyTest, SimulatedOffAndInactiveObjectsLeaveTheWorld) {
    Rigidbody2D* rb = Box("Box", {0, 0});
    rb->SetSimulated(false);
    Steps(10);
    // Compared exactly, since a body outside the simulation must not move at all even though
    // gravity is on.
    EXPECT_EQ(rb->position().y, 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    rb->SetSimulated(true);
    // Queries see the body again right after the switch, with no step between.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), rb->GetComponent<BoxCollider2D>());
    rb->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Steps(10);
    EXPECT_EQ(rb->transform()->position().y, 0);
    rb->gameObject()->SetActive(true);
    Steps(10);
    EXPECT_LT(rb->position().y, 0);
}

TEST_F(BodyTest, ScaledAndResizedShapes) {
    GameObject* go = GameObject::Create("Capsule");
    go->transform()->SetLocalScale({2, 2, 1});
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1, 3});
    Bounds b = capsule->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4f);
    EXPECT_NEAR(b.size.y, 6, 1e-4f);
    go->transform()->SetLocalScale({1, 1, 1});
    // A step passes before the bounds are read, which lets the collider take up the new scale: 3 *
    // 1 gives 3.
    Steps(1);
    EXPECT_NEAR(capsule->bounds().size.y, 3, 1e-4f);
    capsule->SetDirection(CapsuleDirection2D::Horizontal);
    // No longer than it is high: a circle as high as the capsule.
    EXPECT_NEAR(capsule->bounds().size.x, 3, 1e-4f);
    EXPECT_NEAR(capsule->bounds().size.y, 3, 1e-4f);
}

TEST_F(BodyTest, ContentFieldsShapeTheBodyWhenTheTemplateWakes) {
    GameObject* go = nullptr;
    {
        // As a template is built: fields first, callbacks when the whole object stands, the
        // collider woken before the body it joins.
        ConstructionScope scope;
        go = GameObject::Create("Crate");
        go->transform()->SetPosition({0, 5, 0});
        Component* box = go->AddComponent(*TypeRegistry::Instance().FindByName("BoxCollider2D"));
        Component* rb = go->AddComponent(*TypeRegistry::Instance().FindByName("Rigidbody2D"));
        FieldReadContext ctx;
        ReadFields(*box->typeInfo(), box,
                   ordered_json::parse(R"({"size": [2, 1], "isTrigger": false})"), ctx);
        ReadFields(*rb->typeInfo(), rb,
                   ordered_json::parse(R"({"bodyType": "Dynamic", "mass": 3, "gravityScale": 0,
                                           "constraints": "FreezeRotation", "drag": 1})"),
                   ctx);
    }
    // Leaving the scope woke both components. The collider came first, so the body has to claim it
    // when it wakes in turn, which the next line checks.
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(go->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_NEAR(go->GetComponent<BoxCollider2D>()->bounds().size.x, 2, 1e-4f);
    rb->AddForce({3, 0}, ForceMode2D::Impulse);
    rb->AddTorque(10, ForceMode2D::Impulse);
    Steps(1);
    // The impulse gives 3 / 3 = 1, and the step divides it by 1 + 1 * 0.02, about 0.980.
    EXPECT_NEAR(rb->velocity().x, 1 / (1 + 0.02f), 1e-4f);  // drag 1 over one step
    EXPECT_EQ(rb->angularVelocity(), 0);
    // This test leaves world gravity on, so the height holds only because gravityScale is 0.
    EXPECT_NEAR(rb->position().y, 5, 1e-5f);
}

TEST_F(BodyTest, CollidersAddedInOneFrameShareTheMassTheMomentItIsRead) {
    world_->SetGravity({0, 0});
    GameObject* go = GameObject::Create("Raft");
    go->transform()->SetPosition({10, 0, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(3);
    // Two equal boxes, set up field by field: the centre lies between them.
    for (float x : {-1.0f, 3.0f}) {
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetOffset({x, 0});
    }
    // Equal boxes weigh the same, so the centre is at 10 + (-1 + 3) / 2 = 11. Nothing has been
    // stepped: the read itself has to account for both boxes with their latest sizes and offsets.
    EXPECT_NEAR(rb->worldCenterOfMass().x, 11, 1e-4f);
    EXPECT_NEAR(rb->mass(), 3, 1e-6f);
    // Box2D's inertia is about the body's origin: 1.5-mass squares of side 2, 1 and 3 away.
    EXPECT_NEAR(rb->inertia(), 2 * (1.5f * 8 / 12) + 1.5f * (1 + 9), 1e-3f);
    // The mass is 3 for the pair, not 3 for each box, so 6 / 3 gives 2.
    rb->AddForce({6, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);

    // A third box offset far out moves the centre as soon as it is there.
    auto* third = go->AddComponent<BoxCollider2D>();
    // The offset is set before the size here, the other way round from the first two boxes, and
    // the centre must come out right all the same. Three equal boxes share the mass, giving 10 +
    // 22 / 3, about 17.33.
    third->SetOffset({20, 0});
    third->SetSize({2, 2});
    EXPECT_NEAR(rb->worldCenterOfMass().x, 10 + (-1 + 3 + 20) / 3.0f, 1e-4f);
    EXPECT_EQ(rb->attachedColliders().size(), 3u);
}

}  // namespace
