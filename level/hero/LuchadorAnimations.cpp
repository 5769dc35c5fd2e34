/*
 * Sets the impatient trigger at intervals until the first aim. Start launches the loop, and
 * OnAimBegin stops it; aimed_ is not cleared again, so later aims change nothing.
 */
#include "level/hero/LuchadorAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"

void LuchadorAnimations::Awake() {
    if (!animator) animator = GetComponentInChildren<Animator>(true);
}

void LuchadorAnimations::Start() {
    // If an aim has already begun before Start runs, the loop must not be started.
    if (!aimed_) impatience_ = StartCoroutine(Impatience());
}

Routine LuchadorAnimations::Impatience() {
    // With a delay of 1.45 the first trigger comes after 2.9 seconds.
    co_await WaitForSeconds{impatientDelay};
    while (animator && animator->enabled()) {
        co_await WaitForSeconds{impatientDelay};
        if (animator) animator->SetTrigger(IMPATIENT_TRIGGER);
    }
}

void LuchadorAnimations::OnAimBegin(Vector3) {
    if (aimed_) return;
    aimed_ = true;
    if (impatience_) StopCoroutine(impatience_);
    // A trigger set but not yet used up would otherwise still fire after the aim has begun.
    if (animator) animator->ResetTrigger(IMPATIENT_TRIGGER);
}

void LuchadorAnimations::Reflect(TypeBuilder<LuchadorAnimations>& b) {
    b.Field("animator", &LuchadorAnimations::animator)
        .Field("impatientDelay", &LuchadorAnimations::impatientDelay);
}
