/*
 * Holds the object's z angle between two limits by writing the transform directly, with no joint
 * involved.
 */
#include "content/ragdoll/HingeJointMotorForceLimits.h"

#include <cmath>

#include "engine/data/Reflect.h"

namespace {
float ReadAngle(const Transform& t) {
    float z = std::fmod(t.eulerAngles().z, 360.0f);
    // fmod keeps the sign of its input, so -30 stays -30 there and becomes 330 here.
    return z < 0 ? z + 360 : z;
}
}  // namespace

void HingeJointMotorForceLimits::FixedUpdate() {
    Transform& t = *transform();
    if (ReadAngle(t) < lowerLimit) t.SetEulerAngles({0, 0, lowerLimit});
    // The angle is read afresh, so this test sees the result of the lower clamp.
    if (ReadAngle(t) > upperLimit) t.SetEulerAngles({0, 0, upperLimit});
}

void HingeJointMotorForceLimits::Reflect(TypeBuilder<HingeJointMotorForceLimits>& b) {
    b.Field("lowerLimit", &HingeJointMotorForceLimits::lowerLimit)
        .Field("upperLimit", &HingeJointMotorForceLimits::upperLimit);
}
