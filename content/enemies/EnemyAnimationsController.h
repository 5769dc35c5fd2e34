#pragma once
#include <string>

#include "engine/core/Core.h"
#include "foundation/framework/Delegate.h"

class Animator;
class EnemyAnimationsEvents;

// Plays the enemy's idle, falling, prepare-to-shoot and shoot animations and its exclamation
// mark. The body removes it when it dies; the body's animator stops with it, since a ragdoll is
// moved by physics alone.
class EnemyAnimationsController : public MonoBehaviour {
public:
    std::string idleAnimation;
    std::string fallingAnimation;
    std::string shootAnimation;
    std::string prepareToShootAnimation;
    std::string exclamationSpawnAnim;
    std::string exclamationDespawnAnim;
    Ref<Animator> animator;
    Ref<Animator> exclamationMarkAnimator;  // optional
    Ref<EnemyAnimationsEvents> animationEvents;
    // Given by the shooter for the current shot.
    Delegate<> onEndShootAnimationCallback;
    Delegate<> onStartShootAnimationEventCallback;
    float crossAnimationTime = 0.2f;  // of the current state's length

    void Start() override;

    void PlayInstaIdleAnim();
    void PlayIdleAnim();
    // Each call replaces both callbacks.
    void PlayShootAnim(Delegate<> onEndCallback, Delegate<> onActionCallback);
    void PlayFallingAnim();
    void PlayPrepareToShootAnim();
    void HideExclemationMark();
    void RemoveMe();

    static void Reflect(TypeBuilder<EnemyAnimationsController>& b);

private:
    void CrossFade(const std::string& state);
    void ShowMark(const std::string& state);
    void OnShootAnimationEnd();
    void OnStartShootAnimationEvent();
};
