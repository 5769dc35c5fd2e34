/*
 * Turns requests from the shooter into animator states and passes the shoot animation's events
 * back to it. Start subscribes this component to the event relay once; PlayShootAnim then only
 * swaps the stored callbacks, so each shot can answer to its own caller. The exclamation mark has
 * its own animator and is shown when a shot is prepared and faded when it ends.
 */
#include "content/enemies/EnemyAnimationsController.h"

#include "content/enemies/EnemyAnimationsEvents.h"
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"

void EnemyAnimationsController::Start() {
    if (animationEvents) {
        animationEvents->ListenOnShootAnimationEnd(
            Delegate<>(this, &EnemyAnimationsController::OnShootAnimationEnd));
        animationEvents->ListenOnStartShootAnimationEvent(
            Delegate<>(this, &EnemyAnimationsController::OnStartShootAnimationEvent));
    }
    // The mark stays out of sight until ShowMark activates it.
    HideExclemationMark();
}

void EnemyAnimationsController::CrossFade(const std::string& state) {
    // A disabled or inactive animator is left alone, so a late request does nothing.
    if (animator && animator->isActiveAndEnabled()) animator->CrossFade(state, crossAnimationTime);
}

void EnemyAnimationsController::ShowMark(const std::string& state) {
    if (!exclamationMarkAnimator) return;
    // Activated before the cross-fade, because Start or HideExclemationMark may have left the
    // object inactive.
    exclamationMarkAnimator->gameObject()->SetActive(true);
    exclamationMarkAnimator->CrossFade(state, crossAnimationTime);
}

void EnemyAnimationsController::PlayInstaIdleAnim() {
    // Jumps to idle at once, without the blend that PlayIdleAnim uses.
    if (animator) animator->Play(idleAnimation);
}

void EnemyAnimationsController::PlayIdleAnim() {
    CrossFade(idleAnimation);
}

void EnemyAnimationsController::PlayFallingAnim() {
    CrossFade(fallingAnimation);
}

void EnemyAnimationsController::PlayPrepareToShootAnim() {
    CrossFade(prepareToShootAnimation);
    ShowMark(exclamationSpawnAnim);
}

void EnemyAnimationsController::PlayShootAnim(Delegate<> onEndCallback,
                                              Delegate<> onActionCallback) {
    CrossFade(shootAnimation);
    // Stored even when the cross-fade was skipped. They stay in place after being called, until
    // the next shot replaces them.
    onEndShootAnimationCallback = std::move(onEndCallback);
    onStartShootAnimationEventCallback = std::move(onActionCallback);
}

void EnemyAnimationsController::OnStartShootAnimationEvent() {
    if (onStartShootAnimationEventCallback.IsAlive()) onStartShootAnimationEventCallback.Invoke();
}

void EnemyAnimationsController::OnShootAnimationEnd() {
    // For a shooter this callback leads back to PlayIdleAnim; the mark's despawn animation starts
    // afterwards.
    if (onEndShootAnimationCallback.IsAlive()) onEndShootAnimationCallback.Invoke();
    ShowMark(exclamationDespawnAnim);
}

void EnemyAnimationsController::HideExclemationMark() {
    if (exclamationMarkAnimator) exclamationMarkAnimator->gameObject()->SetActive(false);
}

void EnemyAnimationsController::RemoveMe() {
    if (animator) animator->SetEnabled(false);
    // Destroys only this component; the enemy's object stays for the ragdoll.
    Object::Destroy(this);
}

void EnemyAnimationsController::Reflect(TypeBuilder<EnemyAnimationsController>& b) {
    b.Field("idleAnimation", &EnemyAnimationsController::idleAnimation)
        .Field("fallingAnimation", &EnemyAnimationsController::fallingAnimation)
        .Field("shootAnimation", &EnemyAnimationsController::shootAnimation)
        .Field("prepareToShootAnimation", &EnemyAnimationsController::prepareToShootAnimation)
        .Field("exclamationSpawnAnim", &EnemyAnimationsController::exclamationSpawnAnim)
        .Field("exclamationDespawnAnim", &EnemyAnimationsController::exclamationDespawnAnim)
        .Field("animator", &EnemyAnimationsController::animator)
        .Field("exclamationMarkAnimator", &EnemyAnimationsController::exclamationMarkAnimator)
        .Field("animationEvents", &EnemyAnimationsController::animationEvents)
        .Field("crossAnimationTime", &EnemyAnimationsController::crossAnimationTime);
    // PlayShootAnim is not registered by name, as it needs two delegates from its caller.
    b.Method("PlayIdleAnim", &EnemyAnimationsController::PlayIdleAnim)
        .Method("PlayFallingAnim", &EnemyAnimationsController::PlayFallingAnim)
        .Method("PlayPrepareToShootAnim", &EnemyAnimationsController::PlayPrepareToShootAnim)
        .Method("HideExclemationMark", &EnemyAnimationsController::HideExclemationMark);
}
