#pragma once
#include "engine/core/Core.h"
#include "engine/physics/PhysicsValues2D.h"

class HingeJoint2D;
class Rigidbody2D;

// One bone of a Ragdoll2D. Animated, it has no body (or a kinematic one when it has no joint)
// and its colliders are off; as part of an enabled ragdoll it has a body of boneMass and,
// unless hasNoJoint, a hinge limited to [boneAngleLimitMin, boneAngleLimitMax] degrees from
// its pose to the body of ParentRig. Its colliders are its object's first 2D collider and its
// capsule collider.
class RagdollBone : public MonoBehaviour {
public:
    Ref<Rigidbody2D> boneRigidBody;
    Vector3 startingPos;
    float startingRot = 0;  // degrees about z
    float boneMass = 10;
    float boneAngleLimitMin = -35;
    float boneAngleLimitMax = 35;
    Ref<Transform> ParentRig;  // the parent transform unless the content names another
    bool hasNoJoint = false;

    // EnableBody then ConnectJoint.
    void EnableBone(float gravityScale);
    // The two halves of EnableBone, so a ragdoll can give every bone its body before any bone
    // looks for its parent's.
    void EnableBody(float gravityScale);
    void ConnectJoint();
    void DisableBone();
    void AddForce(Vector2 force, ForceMode2D mode);
    void AddForceOnPosition(Vector2 force, Vector2 position, ForceMode2D mode);
    void ResetVelocity();
    bool Simulated() const;
    void SetSimulated(bool simulated);
    void RemoveParent(Transform* newHolder);
    // The first transform up the ParentRig chain that is not a bone; the bone's own transform
    // when the chain ends without one.
    Transform* GetRootParent() const;
    // The bone's body, or null while it has none.
    Rigidbody2D* Body() const;

    void Awake() override;

    static void Reflect(TypeBuilder<RagdollBone>& b);

private:
    void SetCollidersEnabled(bool enabled);
    HingeJoint2D* Hinge() const;
};
