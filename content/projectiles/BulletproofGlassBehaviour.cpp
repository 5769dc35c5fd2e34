/*
 * Plays a sound on contact, choosing by the other object's layer first and by impact speed second.
 */
#include "content/projectiles/BulletproofGlassBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "foundation/globals/GameData.h"

namespace {
constexpr float kRingSpeed = 4;
}

void BulletproofGlassBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    bool bullet = other && other->layer() == GameData::BULLET_LAYER();
    // A bullet rings at any speed; for the rest the bound is strict, so an impact at exactly 4 is
    // silent.
    if ((bullet || collision.relativeVelocity().magnitude() > kRingSpeed) && hitGlassSound)
        hitGlassSound->Play();
}

void BulletproofGlassBehaviour::Reflect(TypeBuilder<BulletproofGlassBehaviour>& b) {
    b.Field("hitGlassSound", &BulletproofGlassBehaviour::hitGlassSound);
}
