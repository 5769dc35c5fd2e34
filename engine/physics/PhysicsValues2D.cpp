/*
 * Lists the fields of the joint motor and limit records under the names used in data. The fields
 * are bound directly, with no check here that min is below max.
 */
#include "engine/physics/PhysicsValues2D.h"

#include "engine/data/Reflect.h"

void JointMotor2D::Reflect(TypeBuilder<JointMotor2D>& b) {
    b.Field("motorSpeed", &JointMotor2D::motorSpeed)
        .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointAngleLimits2D::Reflect(TypeBuilder<JointAngleLimits2D>& b) {
    b.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}

void JointTranslationLimits2D::Reflect(TypeBuilder<JointTranslationLimits2D>& b) {
    b.Field("min", &JointTranslationLimits2D::min).Field("max", &JointTranslationLimits2D::max);
}
