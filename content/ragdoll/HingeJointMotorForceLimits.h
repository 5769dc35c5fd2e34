#pragma once
#include "engine/core/Core.h"

// Clamps its object's rotation every physics step. The angle is read in 0..360 degrees, so the
// limits are given in that range.
class HingeJointMotorForceLimits : public MonoBehaviour {
public:
    float lowerLimit = 0;
    float upperLimit = 0;

    void FixedUpdate() override;

    static void Reflect(TypeBuilder<HingeJointMotorForceLimits>& b);
};
