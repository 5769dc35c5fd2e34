/*
 * Filters a body's collisions by speed and by the other object's layer, and passes those that
 * qualify to the receiver found at Start. Without a receiver the body stays silent.
 */
#include "foundation/audio/HitAudioSender.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

void HitAudioSender::Start() {
    audioReciever = Object::FindObjectOfType<HitAudioReciever>();
}

void HitAudioSender::OnCollisionEnter2D(const Collision2D& collision) {
    if (!audioReciever) return;
    // The limit itself doesn't count: at a threshold of 6, a hit at exactly 6 is silent.
    if (collision.relativeVelocity().magnitude() <= hitVelocityTreshold) return;
    GameObject* other = collision.collider() ? collision.collider()->gameObject() : nullptr;
    if (!other) return;
    // An empty layer list matches nothing, so no hit makes a sound.
    if (std::find(layerIDs.begin(), layerIDs.end(), other->layer()) == layerIDs.end()) return;
    audioReciever->TryPlaySound();
}

void HitAudioSender::Reflect(TypeBuilder<HitAudioSender>& b) {
    b.Field("hitVelocityTreshold", &HitAudioSender::hitVelocityTreshold)
        .Field("layerIDs", &HitAudioSender::layerIDs);
}
