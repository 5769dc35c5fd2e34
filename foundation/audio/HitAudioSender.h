#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "foundation/audio/HitAudioReciever.h"

// Gives a body an impact sound when it hits something on one of the listed layers hard enough.
class HitAudioSender : public MonoBehaviour {
public:
    Ref<HitAudioReciever> audioReciever;
    float hitVelocityTreshold = 6.0f;  // world units per second, relative
    std::vector<int> layerIDs;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<HitAudioSender>& b);
};
