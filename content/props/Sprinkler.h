#pragma once
#include <array>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class ParticleSystem;

// A water jet drawn by particles along a ballistic arc; projectiles crossing the water are
// turned. A switch travels along the arc at the water's speed: water already in the air keeps
// turning shots until it has fallen away, a new stream only as far as its front has reached.
class Sprinkler : public MonoBehaviour {
public:
    static constexpr int steps = 12;

    Ref<ParticleSystem> particles;
    float waterSpeed = 6;
    float lifeTime = 1.2f;
    LayerMask bulletMask;
    bool startDisabled = false;
    bool useTurnOnOff = false;
    float enabledTime = 2;
    float disabledTime = 1;
    float collisionRadius = 0.15f;

    bool isEnabled = true;
    float gravity = 0;
    float timeStep = 0.1f;
    Ref<Transform> originTransform;
    std::array<Vector2, steps + 1> scanPoints{};
    // Ages in seconds of the switches whose water is still in the air, newest first.
    std::vector<float> togglePoints;
    Ref<ParticleSystem> detailParticles;
    float enabledTimer = 0;

    void ToggleSprinkler() { SetEnabledState(!isEnabled); }
    // A switch to the state the jet already has changes nothing: recording it would invert
    // the stream's shape.
    void SetEnabledState(bool enabled);
    void SetLifeTime(float newLifeTime);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Reflect(TypeBuilder<Sprinkler>& b);

private:
    void SetEmission(bool on);
    // True when a body was turned on this stretch.
    bool TestStretch(int k);
};
