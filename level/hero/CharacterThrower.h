#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"
#include "foundation/framework/Action.h"
#include "level/hero/ThrowIndicatorCompount.h"
#include "level/input/IAimListener.h"

class Animator;
class AudioClip;
class AudioSource;
class Ragdoll2D;
class Rigidbody2D;

// The hero who throws himself. He stands until the player aims; while aiming the preview shows
// his flight; at the release he goes limp, turns into his ragdoll and is launched along the aim,
// spending a shot. He can be thrown again in flight, from wherever he is then.
class CharacterThrower : public MonoBehaviour, public IAimListener {
public:
    // Raised after every launch, by an aim or from outside (trampolines).
    static inline PerRun<Action<>> onCharacterThrowed{Action<>()};

    Ref<Transform> shootPoint;
    float throwForce = 0;
    // Parts of the standing hero switched off when he turns into his ragdoll.
    std::vector<Ref<GameObject>> onThrowDisable;
    Ref<Ragdoll2D> ragdoll;
    Ref<Rigidbody2D> rigidBody;
    Ref<Animator> animator;
    ThrowIndicatorCompount throwTrajectory;
    std::vector<std::shared_ptr<AudioClip>> jumpSounds;
    Ref<AudioSource> jumpAudioSource;

    void Awake() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    // A continuous force acting for one physics step at a world position: the hero gains the
    // momentum force × the fixed step. Spends no shot and leaves the animator as it is.
    void ThrowCharacter(Vector2 force, Vector2 position);
    // Limp without a launch, as when a boss knocks him down.
    void StartRagdoll();

    static void Reflect(TypeBuilder<CharacterThrower>& b);

private:
    void ShowTrajectory(Vector3 aim);
    void GoLimp();
    void PlayJumpSound();
    Vector3 ShootPosition() const;

    bool reportedNoJumpSounds_ = false;
};
