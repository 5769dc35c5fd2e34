#pragma once
#include <memory>

#include "engine/core/Core.h"

class CoinsCounter;
class Prefab;
class SpriteRenderer;

// The bonus levels' coin: its picture bobs, out of step with coins at other x; anything that
// enters its trigger collects it, once: a burst, one more on the counter, a trail flying to
// the counter, and the coin is gone.
class CollectibleCoinBehaviour : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> explosionParticles;
    std::shared_ptr<Prefab> coinTrail;
    float animationAmplitude = 0;
    // The scene's counter, found at creation; a coin container hands over the same one.
    Ref<CoinsCounter> coinsCounter;
    // The first sprite renderer on the coin or below it, found at creation.
    Ref<SpriteRenderer> coinSR;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void DestroyCoin();

    static void Reflect(TypeBuilder<CollectibleCoinBehaviour>& b);

private:
    bool collected_ = false;
};
