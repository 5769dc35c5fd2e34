#pragma once
#include "engine/core/Core.h"

class CoinsCounter;
class ParticleSystem;

// The sparkle a collected coin sends to the coin counter: it flies there in a straight line,
// maxDistanceDelta world units a frame, and fades out on arrival. Without a counter to fly to
// it removes itself at once.
class CoinTrail : public MonoBehaviour {
public:
    static constexpr float FadeOutTime = 0.3f;

    Ref<CoinsCounter> CounterTransform;
    Ref<ParticleSystem> TrailParticles;
    Vector3 destination;
    bool stopMovment = false;
    float maxDistanceDelta = 0.5f;

    void Awake() override;
    void Update() override;

    static void Reflect(TypeBuilder<CoinTrail>& b);
};
