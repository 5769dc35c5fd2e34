/*
 * Bobs a coin's picture and pays the coin out when something touches it. Awake finds the counter
 * and the picture, and Update moves the picture alone, leaving the coin's own position to the
 * trigger. A first contact spawns the burst and passes to DestroyCoin, which counts the coin and
 * removes it.
 */
#include "content/props/CollectibleCoinBehaviour.h"

#include <cmath>

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "level/bonus/CoinsCounter.h"

void CollectibleCoinBehaviour::Awake() {
    coinsCounter = FindObjectOfType<CoinsCounter>();
    coinSR = GetComponentInChildren<SpriteRenderer>(true);
}

void CollectibleCoinBehaviour::Update() {
    if (!coinSR) return;
    // The x position shifts the phase: coins 3.14 apart in x move in opposite directions. The
    // height stays within animationAmplitude either way.
    float y = std::sin(Time::time() + transform()->position().x) * animationAmplitude;
    coinSR->transform()->SetLocalPosition({0, y, 0});
}

void CollectibleCoinBehaviour::OnTriggerEnter2D(Collider2D*) {
    // Several colliders of one body (the bones of a ragdoll) may enter in the same step; the
    // coin counts once.
    if (collected_) return;
    collected_ = true;
    Vector3 at = transform()->position();
    if (explosionParticles) {
        // Placed under the coin's parent, not the coin, so the burst outlives it; the position is
        // then set to the coin's.
        if (GameObject* burst = Instantiate(explosionParticles, transform()->parent()))
            burst->transform()->SetPosition(at);
    }
    DestroyCoin();
}

void CollectibleCoinBehaviour::DestroyCoin() {
    // Without a counter the coin still goes, with a warning.
    if (coinsCounter) {
        coinsCounter->IncrementCounter();
    } else {
        Log::Warning(
            "CollectibleCoinBehaviour: no coin counter in the scene; the coin is not counted");
    }
    if (coinTrail) Instantiate(coinTrail, transform()->position(), 0);
    Destroy(gameObject());
}

void CollectibleCoinBehaviour::Reflect(TypeBuilder<CollectibleCoinBehaviour>& b) {
    using C = CollectibleCoinBehaviour;
    b.Field("explosionParticles", &C::explosionParticles)
        .Field("coinTrail", &C::coinTrail)
        .Field("animationAmplitude", &C::animationAmplitude);
    b.Method("DestroyCoin", &C::DestroyCoin);
}
