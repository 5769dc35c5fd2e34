/*
 * Makes the four ragdoll components known to the type registry.
 */
#include "content/ragdoll/RagdollTypes.h"

#include "content/ragdoll/HingeJointMotorForceLimits.h"
#include "content/ragdoll/HingeJointSpriteUpdate.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "engine/data/Reflect.h"

void RegisterRagdollTypes(TypeRegistry& registry) {
    // The registered name is a separate string, so renaming the class in C++ does not change it.
    registry.Register<Ragdoll2D>("Ragdoll2D");
    registry.Register<RagdollBone>("RagdollBone");
    registry.Register<HingeJointMotorForceLimits>("HingeJointMotorForceLimits");
    registry.Register<HingeJointSpriteUpdate>("HingeJointSpriteUpdate");
}
