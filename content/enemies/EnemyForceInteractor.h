#pragma once
#include "level/hero/ForceInteractor.h"

class RagdollBone;

// A body the hero's force grab can hold. A living body dies when grabbed; its ragdoll, and any
// ragdoll grabbed later, hangs from its main bone, pinned and kept from turning, until the
// grab throws it.
class EnemyForceInteractor : public ForceMode::ForceInteractor {
public:
    Ref<RagdollBone> mainRagdollBone;
    bool isFroceInfluenced = false;

    // Wired to the grab's events.
    void OnForceInfluenced();
    void OnForceReleased();
    // Wired to the body's onRagdollEnabled: a ragdoll made while held is held the same way.
    void OnRagdollEnabled();

    static void Reflect(TypeBuilder<EnemyForceInteractor>& b);
};
