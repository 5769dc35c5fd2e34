#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/PhysicsValues2D.h"

class HingeJoint2D;
class RagdollBone;
class Rigidbody2D;

// Switches a character between its animation and physics. Disabled, the bones follow their
// animation; enabled, every bone has a body and a limited hinge to its parent bone, and the
// root's box shrinks to a small core. The root object carries the root body and that box.
class Ragdoll2D : public MonoBehaviour {
public:
    bool enableOnStart = false;
    // Outside joints (rope ends) hold on to this bone once it has a body.
    Ref<RagdollBone> connectFromOutside;
    std::vector<Ref<RagdollBone>> ragdollBones;
    Ref<Rigidbody2D> rootBone;
    bool ragdollEnabled = false;
    std::vector<Ref<HingeJoint2D>> jointsFromOutside;

    bool RagdollEnabled() const { return ragdollEnabled; }
    void SetRagdollEnabled(bool value) { ragdollEnabled = value; }
    Vector2 Velocity() const;
    // Every bone's configured mass plus the root body's, whether the bones have bodies or not.
    float TotalMass() const;

    // Collects the bones of the object and its active descendants; again after a body swap.
    void Init();
    void EnableRagdoll();
    void DisableRagdoll();
    void AddJointFromOutside(HingeJoint2D* outsideJoint);
    // False freezes the ragdoll where it is.
    void SetSimulationActive(bool active);
    void ApplyRootVelocity(Vector2 velocity);
    // On every bone's body; the root's only when the root object is itself a bone.
    void AddForce(Vector2 force, ForceMode2D mode);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode);
    void ResetVelocity();
    void ExpandMass(float multiply);
    // Destroys every hinge joint on the object and its descendants.
    void DisconnectBody();

    void Awake() override;
    void Start() override;

    static void Reflect(TypeBuilder<Ragdoll2D>& b);

private:
    void ScaleRootBox(float factor);
};
