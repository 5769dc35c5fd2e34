/*
 * Turns the grab's start and end into a held or free ragdoll. A grab on a body without an active
 * ragdoll only kills it; isFroceInfluenced remembers the grab until OnRagdollEnabled repeats the
 * call, which then pins the main bone. Release clears the flag and the bone's constraints.
 */
#include "content/enemies/EnemyForceInteractor.h"

#include "content/npc/NPCEntity.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "engine/data/Reflect.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
bool RagdollOn(const Component& owner) {
    auto* ragdoll = owner.GetComponent<Ragdoll2D>();
    return ragdoll && ragdoll->RagdollEnabled();
}
}  // namespace

void EnemyForceInteractor::OnForceInfluenced() {
    // Set before Kill, so that a ragdoll enabled during that call already finds the grab recorded.
    // RagdollEnabled must be true by the time OnRagdollEnabled runs, or the repeated call ends in
    // Kill again.
    isFroceInfluenced = true;
    if (!RagdollOn(*this)) {
        // The body's ragdoll, once made, brings the call back here through OnRagdollEnabled.
        if (auto* entity = GetComponent<NPCEntity>())
            entity->Kill(transform()->position(), Vector2{});
        return;
    }
    if (!mainRagdollBone) return;
    if (Rigidbody2D* body = mainRagdollBone->Body()) body->SetFreezeRotation(true);
    if (HingeJoint2D* hinge = mainRagdollBone->GetComponent<HingeJoint2D>()) {
        // Automatic configuration goes off first so that the zero connected anchor holds; the two
        // zero anchors then join the origins of both bodies.
        hinge->SetAutoConfigureConnectedAnchor(false);
        hinge->SetConnectedAnchor({0, 0});
        hinge->SetAnchor({0, 0});
    }
}

void EnemyForceInteractor::OnRagdollEnabled() {
    if (isFroceInfluenced) OnForceInfluenced();
}

void EnemyForceInteractor::OnForceReleased() {
    // Cleared even when no ragdoll is on yet, so one that appears after the release is not pinned.
    isFroceInfluenced = false;
    if (!RagdollOn(*this) || !mainRagdollBone) return;
    if (Rigidbody2D* body = mainRagdollBone->Body())
        body->SetConstraints(RigidbodyConstraints2D::None);
}

void EnemyForceInteractor::Reflect(TypeBuilder<EnemyForceInteractor>& b) {
    b.Base<ForceMode::ForceInteractor>()
        .Field("mainRagdollBone", &EnemyForceInteractor::mainRagdollBone)
        .Field("isFroceInfluenced", &EnemyForceInteractor::isFroceInfluenced);
    b.Method("OnForceInfluenced", &EnemyForceInteractor::OnForceInfluenced)
        .Method("OnForceReleased", &EnemyForceInteractor::OnForceReleased)
        .Method("OnRagdollEnabled", &EnemyForceInteractor::OnRagdollEnabled);
}
