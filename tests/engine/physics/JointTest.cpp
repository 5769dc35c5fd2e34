/*
 * Checks that joints hold, limit, drive and break as configured, judging by where the bodies end
 * up after a number of steps. A joint without a connected body is tied to the world, which most of
 * the scenes use. Settings are made before stepping, and changes between steps must take effect in
 * the simulation. BreakListener counts break notices for the one test that overloads a hinge.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/data/Reflect.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

class JointTest : public PhysicsTestWorld {};

class BreakListener : public MonoBehaviour {
public:
    int breaks = 0;
    Joint2D* broken = nullptr;
    void OnJointBreak2D(Joint2D* joint) {
        ++breaks;
        broken = joint;
    }
    // The handler is not an override like the contact handlers; it is made known under its name
    // here.
    static void Reflect(TypeBuilder<BreakListener>& b) {
        b.Method("OnJointBreak2D", &BreakListener::OnJointBreak2D);
    }
};

TEST_F(JointTest, AHingeBreaksAboveItsBreakForce) {
    // A 2 kg weight pulls on its pin with about 19.6 N.
    struct Case {
        float breakForce;
        bool breaks;
    };
    float x = 0;
    for (Case c : {Case{30, false}, Case{10, true}}) {
        Rigidbody2D* weight = Box("Weight", {x, 0});
        weight->SetMass(2);
        TypeRegistry::Instance().Register<BreakListener>("Tests.BreakListener");
        auto* listener = weight->gameObject()->AddComponent<BreakListener>();
        auto* hinge = weight->gameObject()->AddComponent<HingeJoint2D>();
        // The pin is 1 unit above the centre, so the weight hangs straight down and does not
        // swing.
        hinge->SetAnchor({0, 1});
        hinge->SetBreakForce(c.breakForce);
        // Breaking removes the joint, so the raw pointer is used below only in the case that
        // holds.
        Ref<HingeJoint2D> ref(hinge);
        Steps(50);
        EXPECT_EQ(listener->breaks, c.breaks ? 1 : 0) << c.breakForce;
        EXPECT_EQ(static_cast<bool>(ref), !c.breaks);
        if (c.breaks) {
            // A free fall of one second gives about -5, well past this bound.
            EXPECT_LT(weight->position().y, -3);
        } else {
            EXPECT_NEAR(weight->position().y, 0, 0.01f);
            EXPECT_NEAR(hinge->reactionForce().y, 2 * 9.81f, 0.1f);
        }
        x += 5;
    }
}

TEST_F(JointTest, HingeLimitsAndMotor) {
    world_->SetGravity({0, 0});
    Rigidbody2D* arm = Box("Arm", {1, 0}, {2, 0.2f});
    auto* hinge = arm->gameObject()->AddComponent<HingeJoint2D>();
    // The arm is 2 long and centred on 1, so this anchor is its left end, at the world origin.
    hinge->SetAnchor({-1, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 45});
    hinge->SetUseMotor(true);
    hinge->SetMotor({90, 1000});
    // At 90 degrees a second the arm would turn 180 degrees in two seconds, so stopping at 45 is
    // the limit's doing.
    Steps(100);
    EXPECT_NEAR(hinge->jointAngle(), 45, 1);
    EXPECT_NEAR(arm->rotation(), 45, 1);
    hinge->SetMotor({-90, 1000});
    // The way back from 45 to -30 is 75 degrees, which takes less than a second.
    Steps(100);
    EXPECT_NEAR(hinge->jointAngle(), -30, 1);
    // The pin holds the arm's end at the world point it started at.
    Vector2 end = arm->transform()->TransformPoint({-1, 0, 0});
    EXPECT_NEAR(end.x, 0, 0.01f);
    EXPECT_NEAR(end.y, 0, 0.01f);
}

TEST_F(JointTest, ChangingTheConnectedBodyRebuildsTheJoint) {
    world_->SetGravity({0, 0});
    Rigidbody2D* a = Box("A", {0, 0});
    Rigidbody2D* b = Box("B", {10, 0});
    Rigidbody2D* bob = Box("Bob", {0, -3});
    auto* rope = bob->gameObject()->AddComponent<DistanceJoint2D>();
    rope->SetConnectedBody(a);
    Steps(1);
    // The distance was configured from the start positions, from (0, -3) to (0, 0).
    EXPECT_NEAR(rope->distance(), 3, 1e-4f);
    EXPECT_EQ(rope->connectedAnchor(), Vector2{});

    // Re-tied to B, the joint takes its new anchor where the bob is now.
    rope->SetConnectedBody(b);
    // Automatic distance is turned off so that the length stays at 2 instead of being measured
    // from the current gap of about 10.4.
    rope->SetAutoConfigureDistance(false);
    rope->SetDistance(2);
    rope->SetAutoConfigureConnectedAnchor(false);
    rope->SetConnectedAnchor({0, 0});
    Steps(60);
    // Both anchors are at the centres of their bodies, so the distance between positions is the
    // length of the rope.
    EXPECT_NEAR(Vector2::Distance(bob->position(), b->position()), 2, 0.05f);
    // A would be dragged along if the old joint were still there.
    EXPECT_NEAR(a->position().x, 0, 1e-3f);

    // A destroyed connected body leaves the joint tied to the world.
    Object::Destroy(b->gameObject());
    // Destruction is deferred, so steps are needed before the reference is cleared and the joint
    // is rebuilt.
    Steps(2);
    EXPECT_EQ(rope->connectedBody(), nullptr);
    EXPECT_TRUE(rope->built());
}

TEST_F(JointTest, SliderAndSpringKeepTheirLines) {
    world_->SetGravity({0, -9.81f});
    Rigidbody2D* car = Box("Car", {0, 0});
    auto* slider = car->gameObject()->AddComponent<SliderJoint2D>();
    slider->SetAngle(0);
    slider->SetUseMotor(true);
    slider->SetMotor({2, 1000});
    slider->SetUseLimits(true);
    slider->SetLimits({0, 1.5f});
    // The motor alone would carry the car 4 units in two seconds, so it ends pressed against the
    // 1.5 limit, while the rail holds it up against gravity.
    Steps(100);
    EXPECT_NEAR(car->position().y, 0, 0.01f);
    EXPECT_NEAR(slider->jointTranslation(), 1.5f, 0.02f);

    Rigidbody2D* weight = Box("Weight", {5, -1});
    auto* spring = weight->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetAutoConfigureConnectedAnchor(false);
    // With no connected body this is a world point, 1 above the weight, so the spring starts at
    // its rest length.
    spring->SetConnectedAnchor({5, 0});
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(1);
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    Steps(200);
    // Rest stretch: m g / k with k = m (2 pi f)^2.
    float stretch = 9.81f / (4 * Mathf::PI * Mathf::PI * 4);
    EXPECT_NEAR(weight->position().y, -1 - stretch, 0.02f);
}

}  // namespace
