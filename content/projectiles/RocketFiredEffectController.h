#pragma once
#include "engine/core/Core.h"

class ParticleSystem;

// A muzzle effect played at every shot of the hero.
class RocketFiredEffectController : public MonoBehaviour {
public:
    Ref<ParticleSystem> muzzleParticleSystem;

    void Start() override;
    void OnDestroy() override;

    void PlayMuzzleEffect(GameObject* firedObject);

    static void Reflect(TypeBuilder<RocketFiredEffectController>& b);
};
