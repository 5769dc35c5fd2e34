#pragma once
#include "engine/core/Core.h"

class ParticleSystem;
class SpriteRenderer;

// The look of a gravity field: a barrier stretched to the field's height and two particle
// systems.
class GravityFieldAnimation : public MonoBehaviour {
public:
    float size = 3;
    Ref<SpriteRenderer> barierSpriteRenderer;
    Ref<ParticleSystem> energySlideParticle;
    Ref<ParticleSystem> energyTrailParticle;
    float speed = 1;
    float min = 0.3f;
    float max = 1;
    float time = 0;

    void SetSize(float s);
    void UpdateSize(float s);
    void StartParticles();
    void StopParticles();

    void Awake() override;

    static void Reflect(TypeBuilder<GravityFieldAnimation>& b);

private:
    void SetBarrierHeight(float height);
};
