/*
 * Breaks a crate by two routes. A contact is judged by layer and speed and plays the sound before
 * it calls DestroyBox; a direct call skips those tests and the sound. Both meet at broken_, which
 * lets the effect, the event and the destruction happen once.
 */
#include "content/explosives/DestructibleBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "foundation/globals/GameData.h"

void DestructibleBox::EnableDestruction(bool enabled) {
    descructionEnabled = enabled;
}

void DestructibleBox::OnCollisionEnter2D(const Collision2D& collision) {
    if (!descructionEnabled || broken_) return;
    GameObject* other = collision.gameObject();
    if (!other) return;
    int layer = other->layer();
    // The excluded layers win over the tests below: a bullet on one of them does not break the
    // crate either.
    if (MotoroEngineExtensions::Contains(obscureCollisionDestructionLayer, layer)) return;
    // At a threshold of 10 a relative velocity of (6, 8) has magnitude 10 and just breaks the
    // crate; bullets and spears need no speed.
    bool breaks = layer == GameData::BULLET_LAYER() || layer == GameData::SPEAR_LAYER() ||
                  collision.relativeVelocity().magnitude() >= destroyVelocityThreshold;
    if (!breaks) return;
    if (destroyBoxSound) AudioIndividualPlayer::CreateIndividualPlayer(destroyBoxSound.get());
    DestroyBox();
}

void DestructibleBox::DestroyBox() {
    if (broken_) return;
    broken_ = true;
    // Without a particle prefab there is no haptic either, but the event and the destruction still
    // follow.
    if (destructionParticles) {
        VibrationController::Haptic(HapticKind::HeavyImpact);
        Vector3 at = transform()->position();
        if (GameObject* effect = Instantiate(destructionParticles, at, 0)) {
            auto* particles = effect->GetComponent<ParticleSystem>();
            // The effect lives for its particle system's duration; without a particle system the
            // delay is 0.
            Object::Destroy(effect, particles ? particles->main.duration : 0);
        }
    }
    GameActions::OnBoxDestroyed.Invoke();
    Object::Destroy(gameObject());
}

void DestructibleBox::Reflect(TypeBuilder<DestructibleBox>& b) {
    b.Field("colliderEdge", &DestructibleBox::colliderEdge)
        .Field("destroyVelocityThreshold", &DestructibleBox::destroyVelocityThreshold)
        .Field("destructionParticles", &DestructibleBox::destructionParticles)
        .Field("obscureCollisionDestructionLayer",
               &DestructibleBox::obscureCollisionDestructionLayer)
        .Field("descructionEnabled", &DestructibleBox::descructionEnabled)
        .Field("destroyBoxSound", &DestructibleBox::destroyBoxSound);
    b.Method("EnableDestruction", &DestructibleBox::EnableDestruction)
        .Method("DestroyBox", &DestructibleBox::DestroyBox);
}
