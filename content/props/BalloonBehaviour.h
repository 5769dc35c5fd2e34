#pragma once
#include <memory>

#include "engine/core/Core.h"

class AudioSource;
class Prefab;
class Rigidbody2D;

// The drone: flies at a set velocity whatever knocks it and breaks at a hard enough contact.
class BalloonBehaviour : public MonoBehaviour {
public:
    Vector2 balloonVelocity{0, 1};
    float balloonDestroyVelocityThreshold = 2;
    std::shared_ptr<Prefab> destroyObjectParticles;
    Ref<AudioSource> droneHitSound;
    Ref<AudioSource> droneFlyingSound;
    bool SoundPlaying = false;
    Ref<Rigidbody2D> _rgBody;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // Once: later calls (a fence arc each step, a blast) before the object goes do nothing.
    void DestroyBalloon();
    void SetVelocityX(float v) { balloonVelocity.x = v; }
    void SetVelocityY(float v) { balloonVelocity.y = v; }
    bool destroyed() const { return destroyed_; }

    static void Reflect(TypeBuilder<BalloonBehaviour>& b);

private:
    bool destroyed_ = false;
};
