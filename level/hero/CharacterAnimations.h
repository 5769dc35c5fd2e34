#pragma once
#include "engine/core/Core.h"

// Brings an arm back to its rest pose after aiming, when the content says so: OnStopAiming
// turns it back, after animationDelay seconds, over armReturnAnimationTime seconds; OnAiming
// stops a return under way.
class CharacterAnimations : public MonoBehaviour {
public:
    Ref<Transform> armTransform;
    float armReturnAnimationTime = 0;
    float animationDelay = 0;
    // The arm's world angle about z at creation.
    float targetRotation = 0;

    void Awake() override;
    void OnAiming();
    void OnStopAiming();

    static void Reflect(TypeBuilder<CharacterAnimations>& b);

private:
    Routine ReturnArm();

    Coroutine returnRoutine_;
};
