/*
 * Turns collisions into a knock whose volume follows the impact speed, after filtering out those
 * that should stay silent.
 */
#include "content/props/PhysicalObjectBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

void PhysicalObjectBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    // A knock still sounding isn't restarted, so rapid contacts don't cut it off.
    if (!hitSound || hitSound->isPlaying()) return;
    const int kBulletLayer = LayerMask::NameToLayer("Bullet");
    Collider2D* other = collision.collider();
    if (other && other->gameObject()->layer() == kBulletLayer) return;
    float speed = collision.relativeVelocity().magnitude();
    if (speed <= audioVelocityThreshold) return;
    if (!hitSound->gameObject()->activeInHierarchy()) return;
    // Full volume comes at speed 20: an impact at 10 plays at 0.5, and one just above the default
    // threshold of 6 at about 0.3.
    hitSound->volume = Mathf::Clamp01(speed / 20);
    hitSound->Play();
}

void PhysicalObjectBehaviour::Reflect(TypeBuilder<PhysicalObjectBehaviour>& b) {
    b.Field("hitSound", &PhysicalObjectBehaviour::hitSound)
        .Field("audioVelocityThreshold", &PhysicalObjectBehaviour::audioVelocityThreshold);
}
