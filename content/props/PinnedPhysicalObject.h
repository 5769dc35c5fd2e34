#pragma once
#include "engine/core/Core.h"

class HingeJoint2D;

// A hinged object whose motor content can drive.
class PinnedPhysicalObject : public MonoBehaviour {
public:
    Ref<HingeJoint2D> joint;

    // Switches the motor on at this speed, keeping its maximum torque.
    void SetMotorSpeed(float speed);

    void Awake() override;

    static void Reflect(TypeBuilder<PinnedPhysicalObject>& b);
};
