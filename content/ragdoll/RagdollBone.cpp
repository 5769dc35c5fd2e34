/*
 * Gives a single bone its body, colliders and hinge when physics takes over, and takes them away
 * when animation returns. Enabling runs in two steps, EnableBody and then ConnectJoint, because
 * the hinge needs the parent's body to exist. DisableBone puts back the pose recorded in Awake and
 * then removes the hinge and body, or keeps a kinematic body when the bone has no joint. Destroyed
 * components linger for a while, so bodies and hinges are looked up through checks that skip those
 * already marked for destruction.
 */
#include "content/ragdoll/RagdollBone.h"

#include "engine/data/Reflect.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// A component that is not on its way out: a disable and re-enable in one frame must not pick up
// the body or joint whose destruction is still pending.
template <class T>
T* Live(const GameObject* go) {
    for (T* c : go->GetComponents<T>()) {
        if (!c->IsDestroyRequested()) return c;
    }
    return nullptr;
}

// Disabling takes effect now, while the destroyed component stays on the object until later. Null
// is accepted, so callers need not check what they looked up.
template <class T>
void SwitchOffAndDestroy(T* component) {
    if (!component) return;
    component->SetEnabled(false);
    Object::Destroy(component);
}
}  // namespace

void RagdollBone::Awake() {
    // The pose that DisableBone returns to; it is taken once, so later movement does not alter it.
    startingPos = transform()->position();
    startingRot = transform()->eulerAngles().z;
    // A parent named in the content is kept; otherwise the hierarchy supplies it.
    if (!ParentRig) ParentRig = transform()->parent();
    boneRigidBody = Live<Rigidbody2D>(gameObject());
    SetCollidersEnabled(false);
}

Rigidbody2D* RagdollBone::Body() const {
    Rigidbody2D* body = boneRigidBody.get();
    // A body marked for destruction counts as none, so forces and velocities are not spent on it.
    return body && !body->IsDestroyRequested() ? body : nullptr;
}

HingeJoint2D* RagdollBone::Hinge() const {
    return Live<HingeJoint2D>(gameObject());
}

void RagdollBone::SetCollidersEnabled(bool enabled) {
    if (auto* first = GetComponent<Collider2D>()) first->SetEnabled(enabled);
    // When the first collider is itself the capsule, both lines set the same component to the same
    // value.
    if (auto* capsule = GetComponent<CapsuleCollider2D>()) capsule->SetEnabled(enabled);
}

void RagdollBone::EnableBone(float gravityScale) {
    EnableBody(gravityScale);
    ConnectJoint();
}

void RagdollBone::EnableBody(float gravityScale) {
    Rigidbody2D* body = Live<Rigidbody2D>(gameObject());
    if (body) {
        // A bone without a joint keeps its body while animated, left kinematic by DisableBone, and
        // must be made dynamic again here.
        body->SetIsKinematic(false);
    } else {
        body = gameObject()->AddComponent<Rigidbody2D>();
    }
    boneRigidBody = body;
    // Set on every enabling, so a reused body drops any mass it was given in the meantime.
    body->SetMass(boneMass);
    body->SetGravityScale(gravityScale);
    SetCollidersEnabled(true);
}

void RagdollBone::ConnectJoint() {
    if (hasNoJoint) return;
    Transform* parent = ParentRig ? ParentRig.get() : transform()->parent();
    // The parent's body counts only if it is not about to be destroyed; a hinge tied to a dying
    // body would soon lose its hold.
    Rigidbody2D* parentBody = parent ? Live<Rigidbody2D>(parent->gameObject()) : nullptr;
    HingeJoint2D* hinge = Hinge();
    // Reusing a live hinge keeps repeated calls from stacking several on one bone.
    if (!hinge) hinge = gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetUseLimits(true);
    hinge->SetLimits({boneAngleLimitMin, boneAngleLimitMax});
    // Without a parent body the hinge pins the bone to the world point it is at.
    hinge->SetConnectedBody(parentBody);
}

void RagdollBone::DisableBone() {
    transform()->SetEulerAngles({0, 0, startingRot});
    transform()->SetPosition(startingPos);
    Rigidbody2D* body = Body();
    if (hasNoJoint) {
        if (body) {
            body->SetIsKinematic(true);
            // A kinematic body keeps moving at its velocity; the bone must stay at its pose.
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
        return;
    }
    SetCollidersEnabled(false);
    // The hinge goes before the body it acts on.
    SwitchOffAndDestroy(Hinge());
    SwitchOffAndDestroy(body);
    // Makes Body return null from here on, so later forces and velocity resets do nothing.
    boneRigidBody.Reset();
}

void RagdollBone::AddForce(Vector2 force, ForceMode2D mode) {
    if (Rigidbody2D* body = Body()) body->AddForce(force, mode);
}

void RagdollBone::AddForceOnPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (Rigidbody2D* body = Body()) body->AddForceAtPosition(force, position, mode);
}

void RagdollBone::ResetVelocity() {
    if (Rigidbody2D* body = Body()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

bool RagdollBone::Simulated() const {
    Rigidbody2D* body = Body();
    return body && body->simulated();
}

void RagdollBone::SetSimulated(bool simulated) {
    if (Rigidbody2D* body = Body()) body->SetSimulated(simulated);
}

void RagdollBone::RemoveParent(Transform* newHolder) {
    // ParentRig doubles as the sign that the bone is still attached: it is cleared below, so a
    // second call changes nothing.
    if (!ParentRig) return;
    ParentRig.Reset();
    SwitchOffAndDestroy(Hinge());
    SwitchOffAndDestroy(Body());
    boneRigidBody.Reset();
    // Comes last, when the bone no longer has a live hinge or body, and leaves it as a plain
    // object under the new holder.
    transform()->SetParent(newHolder);
}

Transform* RagdollBone::GetRootParent() const {
    constexpr int kLongestChain = 64;  // a chain that loops back is a content error
    Transform* current = ParentRig.get();
    // For a forearm whose ParentRig is an upper arm, whose own ParentRig is a torso that is no
    // bone, the second pass returns the torso. The cap ends the walk when bones point at each
    // other in a circle.
    for (int links = 0; current && links < kLongestChain; ++links) {
        auto* bone = current->GetComponent<RagdollBone>();
        if (!bone) return current;
        current = bone->ParentRig.get();
    }
    // Still holding a transform here means the cap was reached; a chain that simply ran out leaves
    // null and is not reported.
    if (current) Log::Error("RagdollBone '" + name() + "': its ParentRig chain loops.");
    return transform();
}

void RagdollBone::Reflect(TypeBuilder<RagdollBone>& b) {
    b.Field("boneMass", &RagdollBone::boneMass)
        .Field("boneAngleLimitMin", &RagdollBone::boneAngleLimitMin)
        .Field("boneAngleLimitMax", &RagdollBone::boneAngleLimitMax)
        .Field("ParentRig", &RagdollBone::ParentRig)
        .Field("hasNoJoint", &RagdollBone::hasNoJoint);
    b.Method("DisableBone", &RagdollBone::DisableBone)
        .Method("ResetVelocity", &RagdollBone::ResetVelocity);
}
