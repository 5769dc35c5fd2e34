/*
 * Plays a random clip on request, then closes a gate that a coroutine opens again after playDelay
 * seconds.
 */
#include "foundation/audio/HitAudioReciever.h"

#include "engine/data/Reflect.h"

void HitAudioReciever::Start() {
    AudioSource = GetComponent<::AudioSource>();
}

void HitAudioReciever::TryPlaySound() {
    if (!canPlaySound) return;
    // Checked before the gate closes, so a request that can't be played doesn't use up the delay.
    if (!AudioSource || audioPool.empty()) return;
    canPlaySound = false;
    // The size is passed as the upper bound, so the index is valid only because Range leaves that
    // bound out.
    AudioSource->clip = audioPool[Random::Range(0, static_cast<int>(audioPool.size()))];
    AudioSource->Play();
    StartCoroutine(WaitForNextSound());
}

Routine HitAudioReciever::WaitForNextSound() {
    co_await WaitForSeconds{playDelay};
    canPlaySound = true;
}

void HitAudioReciever::Reflect(TypeBuilder<HitAudioReciever>& b) {
    b.Field("audioPool", &HitAudioReciever::audioPool)
        .Field("playDelay", &HitAudioReciever::playDelay)
        .Field("canPlaySound", &HitAudioReciever::canPlaySound);
    b.Method("TryPlaySound", &HitAudioReciever::TryPlaySound);
}
