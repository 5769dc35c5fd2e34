/*
 * Switches a character's bones between animation and physics and passes velocities, forces and
 * simulation state on to them. Init gathers the bones and the root body, and the other methods
 * work on that list, so it has to run before them and again when the bones change. EnableRagdoll
 * and DisableRagdoll are a pair guarded by ragdollEnabled, which also keeps the root box's
 * shrinking and growing in balance.
 */
#include "content/ragdoll/Ragdoll2D.h"

#include "content/ragdoll/RagdollBone.h"
#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/framework/ActiveChildren.h"

namespace {
// The root box of a live ragdoll keeps only a core; its bones hold the body.
constexpr float kRootCoreScale = 0.1f;
}  // namespace

void Ragdoll2D::Awake() {
    Init();
}

// A ragdoll enabled before its first frame belongs to a body that died the moment it appeared
// (a contact in the first physics step); disabling it then would stand the corpse up again.
void Ragdoll2D::Start() {
    if (enableOnStart) EnableRagdoll();
}

void Ragdoll2D::Init() {
    // Cleared first so that a repeated call does not list a bone twice.
    ragdollBones.clear();
    for (RagdollBone* bone : ActiveChildren::Of<RagdollBone>(*this))
        ragdollBones.emplace_back(bone);
    rootBone = GetComponent<Rigidbody2D>();
}

Vector2 Ragdoll2D::Velocity() const {
    return rootBone ? rootBone->velocity() : Vector2{};
}

float Ragdoll2D::TotalMass() const {
    float total = rootBone ? rootBone->mass() : 0;
    // Uses the configured boneMass rather than the body's mass, so the total is the same before
    // and after enabling.
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) total += bone->boneMass;
    }
    return total;
}

void Ragdoll2D::ScaleRootBox(float factor) {
    // The factor multiplies the current size, so calls add up: a side of 2 becomes 0.2 on enabling
    // and 2 again on disabling.
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetSize(box->size() * factor);
}

void Ragdoll2D::EnableRagdoll() {
    // A second pass would shrink the box again, to a hundredth of its full size.
    if (ragdollEnabled) return;
    // The bones fall at the root's gravity scale, or at 1 when there is no root body.
    float gravityScale = rootBone ? rootBone->gravityScale() : 1;
    // Every bone gets its body before any hinge looks for its parent's, so no bone hangs from
    // the world because its parent came later in the list.
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->EnableBody(gravityScale);
    }
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->ConnectJoint();
    }
    ragdollEnabled = true;
    // Has to follow the bone loops: before them the holding bone may have no body, and the outside
    // joints would be left as they were.
    if (Rigidbody2D* holder = connectFromOutside ? connectFromOutside->Body() : nullptr) {
        for (const Ref<HingeJoint2D>& joint : jointsFromOutside) {
            if (joint) joint->SetConnectedBody(holder);
        }
    }
    ScaleRootBox(kRootCoreScale);
}

void Ragdoll2D::DisableRagdoll() {
    if (!ragdollEnabled) return;
    // The exact inverse of the factor used on enabling, which is why this runs only when the
    // ragdoll was enabled.
    ScaleRootBox(1 / kRootCoreScale);
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->DisableBone();
    }
    ragdollEnabled = false;
}

void Ragdoll2D::AddJointFromOutside(HingeJoint2D* outsideJoint) {
    // Only recorded here; the joint is connected the next time EnableRagdoll runs its full course.
    jointsFromOutside.emplace_back(outsideJoint);
}

void Ragdoll2D::SetSimulationActive(bool active) {
    if (rootBone) rootBone->SetSimulated(active);
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->SetSimulated(active);
    }
}

void Ragdoll2D::ApplyRootVelocity(Vector2 velocity) {
    if (rootBone) rootBone->SetVelocity(velocity);
}

void Ragdoll2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Each bone receives the whole force, not a share of it: a force of 5 on 8 bones with bodies
    // adds up to 40.
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->AddForce(force, mode);
    }
}

void Ragdoll2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->AddForceOnPosition(force, position, mode);
    }
}

void Ragdoll2D::ResetVelocity() {
    if (rootBone) {
        rootBone->SetVelocity({});
        rootBone->SetAngularVelocity(0);
    }
    for (const Ref<RagdollBone>& bone : ragdollBones) {
        if (bone) bone->ResetVelocity();
    }
}

void Ragdoll2D::ExpandMass(float multiply) {
    // Bodies on inactive children are included. The factor multiplies the current mass, so two
    // calls with 2 give four times the mass, and a bone goes back to boneMass when EnableBody next
    // runs.
    for (Rigidbody2D* body : GetComponentsInChildren<Rigidbody2D>(true))
        body->SetMass(body->mass() * multiply);
}

void Ragdoll2D::DisconnectBody() {
    for (HingeJoint2D* joint : GetComponentsInChildren<HingeJoint2D>(true)) {
        // Destruction is not immediate, so the joint is disabled first to let go at once.
        joint->SetEnabled(false);
        Object::Destroy(joint);
    }
}

void Ragdoll2D::Reflect(TypeBuilder<Ragdoll2D>& b) {
    b.Field("enableOnStart", &Ragdoll2D::enableOnStart)
        .Field("connectFromOutside", &Ragdoll2D::connectFromOutside)
        .Field("jointsFromOutside", &Ragdoll2D::jointsFromOutside);
    b.Method("EnableRagdoll", &Ragdoll2D::EnableRagdoll)
        .Method("DisableRagdoll", &Ragdoll2D::DisableRagdoll)
        .Method("ResetVelocity", &Ragdoll2D::ResetVelocity)
        .Method("ExpandMass", &Ragdoll2D::ExpandMass)
        .Method("DisconnectBody", &Ragdoll2D::DisconnectBody)
        .Method("Init", &Ragdoll2D::Init);
}
