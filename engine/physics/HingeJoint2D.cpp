/*
 * Creates a Box2D revolute joint and passes its motor and limits on, converting between the
 * degrees stored here and Box2D's radians. Create and the setters share SetMotorAndLimits, so a
 * fresh joint and a live one are configured the same way. Changing a setting adjusts the live
 * joint without a rebuild, which keeps its reference angle.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

void HingeJoint2D::Reflect(TypeBuilder<HingeJoint2D>& b) {
    b.Base<AnchoredJoint2D>()
        .Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motor", &HingeJoint2D::motor_)
        .Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("limits", &HingeJoint2D::limits_);
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* other, b2Body* body) {
    Vector2 own, connected;
    ResolveAnchors(own, connected);
    b2RevoluteJointDef def;
    FillBodies(def, other, body, own, connected);
    // The bodies' present turn counts as zero: own body at 50 degrees and other at 30 give a
    // reference of 20, and jointAngle starts at 0.
    def.referenceAngle = body->GetAngle() - other->GetAngle();
    b2Joint* j = world.CreateJoint(&def);
    SetMotorAndLimits(*static_cast<b2RevoluteJoint*>(j));
    return j;
}

void HingeJoint2D::SetMotorAndLimits(b2RevoluteJoint& r) const {
    r.EnableMotor(useMotor_);
    r.SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    r.SetMaxMotorTorque(motor_.maxMotorTorque);
    r.EnableLimit(useLimits_);
    // Box2D requires lower <= upper, so limits given as 45 and -45 are applied as -45 to 45.
    float lo = std::min(limits_.min, limits_.max), hi = std::max(limits_.min, limits_.max);
    r.SetLimits(lo * Mathf::Deg2Rad, hi * Mathf::Deg2Rad);
}

void HingeJoint2D::ApplyMotorAndLimits() {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    // With no joint built the stored values are enough, since Create applies them later.
    if (!r) return;
    SetMotorAndLimits(*r);
    // A sleeping body is not simulated, so it is woken to respond to the new settings.
    r->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    ApplyMotorAndLimits();
}

float HingeJoint2D::jointAngle() const {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    // An unbuilt joint also reads 0; built() tells the two cases apart.
    return r ? r->GetJointAngle() * Mathf::Rad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    return r ? r->GetJointSpeed() * Mathf::Rad2Deg : 0;
}

float HingeJoint2D::referenceAngle() const {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    return r ? r->GetReferenceAngle() * Mathf::Rad2Deg : 0;
}
