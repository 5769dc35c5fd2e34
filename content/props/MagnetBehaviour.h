#pragma once
#include "engine/core/Core.h"

class CirclePathCreator;
class ParticleSystem;
class PointEffector2D;

// A fan-shaped area whose point effect pulls or pushes; content switches it and reverses it.
class MagnetBehaviour : public MonoBehaviour {
public:
    Ref<CirclePathCreator> circlePathCreator;
    Ref<ParticleSystem> PullingParticlePrefab;
    Ref<ParticleSystem> PushingParticlePrefab;
    Ref<ParticleSystem> CurrentParticleSystem;
    Ref<PointEffector2D> PointEffector;
    bool toggleOnAwake = true;
    bool isPulling = true;
    float force = 100;

    void ToggleMagnet();
    // Ignored while the magnet is off.
    void SwapForce();
    bool IsOn() const;

    void Start() override;

    static void Reflect(TypeBuilder<MagnetBehaviour>& b);

private:
    void SetForce();
    void ChooseParticleSystem();
    void SetParticlesOn(bool on);

    float pullingAngle_ = 0;  // the systems' turns in the template
    float pushingAngle_ = 0;
};
