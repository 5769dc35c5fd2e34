#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

class ParticleSystem;
class Prefab;
class Rigidbody2D;
class SpriteRenderer;

// A rocket: flies along its launch, turns with its flight, and on a hit explodes into a
// continuous push or puts itself out, leaving its trail to fade. Nothing launches one; its
// class-wide settings start at zero.
class RocketBehaviour : public MonoBehaviour {
public:
    static inline constinit PerRun<int> ROCKETS_EXISTS{0};
    // Cleared by the level controller at every level start.
    static inline constinit PerRun<bool> DESTROY_ROCKETS{false};
    static inline constinit PerRun<int> rocketCollisionsLimit{0};
    static inline constinit PerRun<float> rocketSpeed{0};
    static inline constinit PerRun<float> explosionPower{0};
    static inline constinit PerRun<float> explosionRadius{0};
    // Younger than this, a rocket passes through what it is fired near.
    static constexpr float kArmingSeconds = 0.3f;
    static constexpr float kMaxDistance = 15;

    Ref<Rigidbody2D> rocketRig;
    int rocketCollisionsCount = 0;
    bool exploding = false;
    std::shared_ptr<Prefab> bulletHitParticles;
    std::shared_ptr<Prefab> explosionParticles;
    Ref<ParticleSystem> TrailParticle;
    Ref<SpriteRenderer> RocketSprite;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void ShootRocket(Vector2 direction);

    static void Reflect(TypeBuilder<RocketBehaviour>& b);

private:
    void Explode();
    void PutOut();
    float createdAt_ = 0;
    bool putOut_ = false;
};
