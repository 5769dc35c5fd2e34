/*
 * Turns the component's settings into a Box2D prismatic joint. Angle changes go through Rebuild,
 * because the axis is part of the definition that Create fills in, while motor and limit changes
 * are written straight onto the live joint. Create may also overwrite angle_ with the direction it
 * measures. Without a joint the setters just store their values and the readings are 0.
 */
#include "engine/physics/SliderJoint2D.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

void SliderJoint2D::Reflect(TypeBuilder<SliderJoint2D>& b) {
    b.Base<AnchoredJoint2D>()
        .Field("angle", &SliderJoint2D::angle_)
        .Field("autoConfigureAngle", &SliderJoint2D::autoConfigureAngle_)
        .Field("useMotor", &SliderJoint2D::useMotor_)
        .Field("motor", &SliderJoint2D::motor_)
        .Field("useLimits", &SliderJoint2D::useLimits_)
        .Field("limits", &SliderJoint2D::limits_);
}

void SliderJoint2D::SetAngle(float degrees) {
    angle_ = degrees;
    Rebuild();
}

void SliderJoint2D::SetAutoConfigureAngle(bool automatic) {
    autoConfigureAngle_ = automatic;
    Rebuild();
}

b2Joint* SliderJoint2D::Create(b2World& world, b2Body* other, b2Body* body) {
    Vector2 own, connected;
    ResolveAnchors(own, connected);
    Vector2 along = own - connected;
    // 1e-8 is a squared length, so anchors within 0.0001 units of each other give no usable
    // direction and the stored angle stays. A connected anchor at (0,0) and an own anchor at (3,3)
    // give 45 degrees.
    if (autoConfigureAngle_ && along.sqrMagnitude() > 1e-8f)
        angle_ = std::atan2(along.y, along.x) * Mathf::Rad2Deg;
    float a = angle_ * Mathf::Deg2Rad;
    b2PrismaticJointDef def;
    FillBodies(def, other, body, own, connected);
    // The axis is stored in the connected body's frame: with that body turned 90 degrees, a world
    // angle of 90 becomes the local axis (1,0).
    b2Vec2 axis = other->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
    axis.Normalize();
    def.localAxisA = axis;
    // The present relative rotation becomes the one to hold, so the body does not snap round when
    // the joint is made.
    def.referenceAngle = body->GetAngle() - other->GetAngle();
    b2Joint* j = world.CreateJoint(&def);
    SetMotorAndLimits(*static_cast<b2PrismaticJoint*>(j));
    return j;
}

void SliderJoint2D::SetMotorAndLimits(b2PrismaticJoint& p) const {
    p.EnableMotor(useMotor_);
    p.SetMotorSpeed(motor_.motorSpeed);
    p.SetMaxMotorForce(motor_.maxMotorTorque);
    p.EnableLimit(useLimits_);
    // Box2D asserts that the lower limit is not above the upper, so 5 and 2 go in as 2 and 5.
    p.SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
}

void SliderJoint2D::ApplyMotorAndLimits() {
    auto* p = static_cast<b2PrismaticJoint*>(joint());
    if (!p) return;
    SetMotorAndLimits(*p);
    // A sleeping body would not respond to a new motor speed or limit.
    p->GetBodyB()->SetAwake(true);
}

void SliderJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotorAndLimits();
}

void SliderJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    ApplyMotorAndLimits();
}

void SliderJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyMotorAndLimits();
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D limits) {
    limits_ = limits;
    ApplyMotorAndLimits();
}

float SliderJoint2D::jointTranslation() const {
    auto* p = static_cast<b2PrismaticJoint*>(joint());
    return p ? p->GetJointTranslation() : 0;
}

float SliderJoint2D::jointSpeed() const {
    auto* p = static_cast<b2PrismaticJoint*>(joint());
    return p ? p->GetJointSpeed() : 0;
}
