/*
 * Throws the hero himself, as a ragdoll. While he aims, ShowTrajectory feeds the preview from the
 * same shoot point and throwForce that the launch will use. OnAimEnd launches him through
 * ThrowCharacter, which can also be called from outside, and then adds the sound, the hidden
 * preview and the shot event. GoLimp is the step shared by a launch and a plain knockdown.
 */
#include "level/hero/CharacterThrower.h"

#include "content/ragdoll/Ragdoll2D.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/ListExtension.h"

void CharacterThrower::Awake() {
    ragdoll = GetComponent<Ragdoll2D>();
    rigidBody = GetComponent<Rigidbody2D>();
    animator = GetComponentInChildren<Animator>(true);
    // Gathers the throw indicators on this object once; one added later is not part of the
    // preview.
    throwTrajectory = ThrowIndicatorCompount(GetComponents<IThrowIndicator>());
    if (!ragdoll || !rigidBody)
        Log::Error("CharacterThrower on '" + gameObject()->name() +
                   "' needs a ragdoll and a body on its own object; he cannot be thrown.");
}

Vector3 CharacterThrower::ShootPosition() const {
    return shootPoint ? shootPoint->position() : transform()->position();
}

void CharacterThrower::ShowTrajectory(Vector3 aim) {
    // Without a ragdoll or a body the preview still gets values: mass 0 and gravity scale 1.
    float mass = ragdoll ? ragdoll->TotalMass() : 0;
    float gravityScale = rigidBody ? rigidBody->gravityScale() : 1;
    throwTrajectory.Show(ShootPosition(), aim, throwForce, mass, gravityScale);
}

void CharacterThrower::OnAimBegin(Vector3 aim) {
    ShowTrajectory(aim);
}

void CharacterThrower::OnAimUpdate(Vector3 aim) {
    ShowTrajectory(aim);
}

void CharacterThrower::OnAimEnd(Vector3 aim) {
    Vector3 at = ShootPosition();
    // The length of the aim counts: (0.5, 1) with a throwForce of 200 gives the force (100, 200).
    // The listeners of onCharacterThrowed run inside this call, before those of OnPlayerShoot.
    ThrowCharacter(Vector2{aim.x, aim.y} * throwForce, {at.x, at.y});
    PlayJumpSound();
    // Switched off here because ThrowCharacter does not touch the animator.
    if (animator) animator->SetEnabled(false);
    throwTrajectory.Hide();
    GameActions::OnPlayerShoot.Rise(gameObject());
}

void CharacterThrower::PlayJumpSound() {
    std::shared_ptr<AudioClip> clip = ListExtension::GetRandom(jumpSounds);
    if (!clip) {
        // The flag keeps a hero without sounds from logging the same error at every throw.
        if (!reportedNoJumpSounds_)
            Log::Error("CharacterThrower on '" + gameObject()->name() +
                       "' has no jump sounds; his throws are silent.");
        reportedNoJumpSounds_ = true;
        return;
    }
    if (!jumpAudioSource) return;
    jumpAudioSource->clip = clip;
    jumpAudioSource->Play();
}

// Safe to repeat in flight: parts already off stay off, and the velocity is cleared again.
void CharacterThrower::GoLimp() {
    for (const Ref<GameObject>& part : onThrowDisable) {
        if (part) part->SetActive(false);
    }
    if (!ragdoll) return;
    ragdoll->EnableRagdoll();
    // Done before ThrowCharacter adds its force, so a second throw in flight starts from rest
    // instead of adding to the first.
    ragdoll->ResetVelocity();
}

void CharacterThrower::ThrowCharacter(Vector2 force, Vector2 position) {
    GoLimp();
    if (rigidBody) rigidBody->AddForceAtPosition(force, position, ForceMode2D::Force);
    // Raised even when there is no body to push.
    onCharacterThrowed->Invoke();
}

// Unlike a throw, this adds no force and raises no event.
void CharacterThrower::StartRagdoll() {
    if (animator) animator->SetEnabled(false);
    GoLimp();
}

void CharacterThrower::Reflect(TypeBuilder<CharacterThrower>& b) {
    b.Field("shootPoint", &CharacterThrower::shootPoint)
        .Field("throwForce", &CharacterThrower::throwForce)
        .Field("onThrowDisable", &CharacterThrower::onThrowDisable)
        .Field("jumpSounds", &CharacterThrower::jumpSounds)
        .Field("jumpAudioSource", &CharacterThrower::jumpAudioSource)
        .Method("StartRagdoll", &CharacterThrower::StartRagdoll);
}
