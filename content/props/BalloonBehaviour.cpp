/*
 * Keeps a body moving at balloonVelocity and destroys it when something strikes it fast enough.
 * Start turns gravity off, and each FixedUpdate writes the velocity anew, so a knock lasts no
 * longer than the next step and a value from SetVelocityX or SetVelocityY takes effect there. Hard
 * contacts and outside calls both end in DestroyBalloon.
 */
#include "content/props/BalloonBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/events/GameActions.h"

void BalloonBehaviour::Awake() {
    _rgBody = GetComponent<Rigidbody2D>();
}

void BalloonBehaviour::Start() {
    if (!_rgBody) return;
    _rgBody->SetGravityScale(0);
    _rgBody->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::FixedUpdate() {
    if (_rgBody) _rgBody->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    // The speed is relative, so the drone's own motion counts: rising at 1 into a still wall stays
    // under the default threshold of 2, while a contact at 3 breaks it. Exactly 2 does not.
    if (collision.relativeVelocity().magnitude() > balloonDestroyVelocityThreshold)
        DestroyBalloon();
}

void BalloonBehaviour::DestroyBalloon() {
    if (destroyed_) return;
    // Set before the event goes out, so a listener that calls back here returns at once.
    destroyed_ = true;
    GameActions::OnDroneDestroyed.Invoke();
    if (destroyObjectParticles) {
        Instantiate(destroyObjectParticles, transform()->position(), 0);
        AudioIndividualPlayer::CreateIndividualPlayer(droneHitSound.get());
    }
    Destroy(gameObject());
}

void BalloonBehaviour::Reflect(TypeBuilder<BalloonBehaviour>& b) {
    using C = BalloonBehaviour;
    b.Field("balloonVelocity", &C::balloonVelocity)
        .Field("balloonDestroyVelocityThreshold", &C::balloonDestroyVelocityThreshold)
        .Field("destroyObjectParticles", &C::destroyObjectParticles)
        .Field("droneHitSound", &C::droneHitSound)
        .Field("droneFlyingSound", &C::droneFlyingSound)
        .Field("SoundPlaying", &C::SoundPlaying);
    b.Method("DestroyBalloon", &C::DestroyBalloon)
        .Method("SetVelocityX", &C::SetVelocityX)
        .Method("SetVelocityY", &C::SetVelocityY);
}
