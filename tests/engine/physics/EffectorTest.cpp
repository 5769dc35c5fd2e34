/*
 * Checks the forces that area and point effectors apply to bodies inside their trigger colliders.
 * Gravity is off, so a body's velocity is the sum of the pushes it got. An effector acts only on
 * contacts already found, so the first step after setup gives no push and the step counts allow
 * for that.
 */
#include <gtest/gtest.h>

#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/PointEffector2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

class EffectorTest : public PhysicsTestWorld {};

TEST_F(EffectorTest, AnAreaPushesWhatIsInsideWhileItsColliderIsOn) {
    world_->SetGravity({0, 0});
    BoxCollider2D* area = Wall("Field", {0, 0}, {10, 10});
    area->SetIsTrigger(true);
    auto* field = area->gameObject()->AddComponent<AreaEffector2D>();
    field->SetForceAngle(90);
    field->SetForceMagnitude(10);
    // Force angle 90 plus rotation 90 makes 180 degrees, so the push is along negative x.
    area->transform()->SetEulerAngles({0, 0, 90});  // the angle turns with the effector

    Rigidbody2D* inside = Ball("Inside", {0, 0});
    Rigidbody2D* outside = Ball("Outside", {20, 0});
    Steps(11);  // one step to find the contact, ten pushed
    // Force 10 on mass 1 for ten steps of 0.02 seconds gives a speed of 2.
    EXPECT_NEAR(inside->velocity().x, -10 * 0.02f * 10, 0.01f);
    EXPECT_EQ(outside->velocity(), Vector2{});

    // The ball has drifted only a fraction of a unit and is still well inside, so an unchanged
    // velocity is due to the switched-off collider.
    area->SetEnabled(false);
    Vector2 v = inside->velocity();
    Steps(5);
    EXPECT_EQ(inside->velocity(), v);
    area->SetEnabled(true);
    area->gameObject()->SetActive(false);
    Steps(5);
    EXPECT_EQ(inside->velocity(), v);
}

TEST_F(EffectorTest, APointEffectorAttractsWithANegativeMagnitude) {
    world_->SetGravity({0, 0});
    GameObject* magnet = GameObject::Create("Magnet");
    auto* zone = magnet->AddComponent<CircleCollider2D>();
    zone->SetRadius(5);
    zone->SetIsTrigger(true);
    auto* point = magnet->AddComponent<PointEffector2D>();
    point->SetForceMagnitude(-20);
    point->SetForceMode(EffectorForceMode2D::InverseLinear);

    Rigidbody2D* near = Ball("Near", {2, 0}, 0.2f);
    Rigidbody2D* far = Ball("Far", {0, -4}, 0.2f);
    Steps(2);
    // After one pushed step: F = -20 / d, dv = F dt / m.
    EXPECT_NEAR(near->velocity().x, -20.0f / 2 * 0.02f, 1e-3f);
    // The far ball is below the magnet, so attraction gives it a positive y velocity: 20 / 4 *
    // 0.02 = 0.1.
    EXPECT_NEAR(far->velocity().y, 20.0f / 4 * 0.02f, 1e-3f);

    point->SetForceMagnitude(20);
    point->SetForceMode(EffectorForceMode2D::Constant);
    // Clears the earlier pull so that only the next push is measured. The contact already exists,
    // so one step is enough.
    near->SetVelocity({});
    Steps(1);
    EXPECT_NEAR(near->velocity().x, 20 * 0.02f, 1e-3f);
}

}  // namespace
