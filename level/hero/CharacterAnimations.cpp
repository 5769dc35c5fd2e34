/*
 * Remembers the arm's angle at creation and turns the arm back to it once aiming ends. Awake takes
 * the rest angle, OnStopAiming starts the ReturnArm coroutine, and OnAiming cancels it. The handle
 * returnRoutine_ ties the three together, so at most one return moves the arm.
 */
#include "level/hero/CharacterAnimations.h"

#include "engine/data/Reflect.h"

void CharacterAnimations::Awake() {
    if (!armTransform) {
        Log::Error("CharacterAnimations on '" + gameObject()->name() + "' has no arm.");
        return;
    }
    targetRotation = armTransform->eulerAngles().z;
}

// Cancels the return during its delay as well as during the turn; the arm stays at the angle it
// had reached.
void CharacterAnimations::OnAiming() {
    if (returnRoutine_) StopCoroutine(returnRoutine_);
    returnRoutine_ = {};
}

void CharacterAnimations::OnStopAiming() {
    if (!armTransform) return;
    // One return at a time: a second stop restarts it rather than racing the first.
    if (returnRoutine_) StopCoroutine(returnRoutine_);
    returnRoutine_ = StartCoroutine(ReturnArm());
}

Routine CharacterAnimations::ReturnArm() {
    co_await WaitForSeconds{animationDelay};
    if (!armTransform) co_return;
    const float start = armTransform->eulerAngles().z;
    // The shortest signed way round: from 350 to 10 degrees this is +20, not -340.
    const float turn = Mathf::DeltaAngle(start, targetRotation);
    // A time of zero skips the loop, and with it the division, so the arm snaps to rest.
    if (armReturnAnimationTime > 0) {
        for (float p = 0; p < 1;) {
            armTransform->SetEulerAngles({0, 0, start + turn * p});
            co_await NextFrame{};
            // The arm may have been destroyed during the wait, so it is checked after each one.
            if (!armTransform) co_return;
            p += Time::deltaTime() / armReturnAnimationTime;
        }
    }
    // The last step can carry p past 1 without drawing it, so the exact rest angle is set here.
    armTransform->SetEulerAngles({0, 0, targetRotation});
    returnRoutine_ = {};
}

void CharacterAnimations::Reflect(TypeBuilder<CharacterAnimations>& b) {
    using C = CharacterAnimations;
    b.Field("armTransform", &C::armTransform)
        .Field("armReturnAnimationTime", &C::armReturnAnimationTime)
        .Field("animationDelay", &C::animationDelay);
    b.Method("OnAiming", &C::OnAiming).Method("OnStopAiming", &C::OnStopAiming);
}
