/*
 * Drives a hinge joint's motor from content: Awake finds the joint, and SetMotorSpeed does nothing
 * while there is none.
 */
#include "content/props/PinnedPhysicalObject.h"

#include "engine/data/Reflect.h"
#include "engine/physics/HingeJoint2D.h"

void PinnedPhysicalObject::Awake() {
    joint = GetComponent<HingeJoint2D>();
}

void PinnedPhysicalObject::SetMotorSpeed(float speed) {
    if (!joint) return;
    // The motor settings are edited in a local copy, so they must be handed back through SetMotor
    // to reach the joint.
    JointMotor2D motor = joint->motor();
    motor.motorSpeed = speed;
    joint->SetMotor(motor);
    joint->SetUseMotor(true);
}

void PinnedPhysicalObject::Reflect(TypeBuilder<PinnedPhysicalObject>& b) {
    b.Method("SetMotorSpeed", &PinnedPhysicalObject::SetMotorSpeed);
}
