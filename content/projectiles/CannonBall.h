#pragma once
#include "engine/core/Core.h"

class Camera;
class ParticleSystem;
class Rigidbody2D;

// A cannon ball: launched along its own up axis, it blows up on entering any trigger, pushing
// every collider near it by explosionForce, however near. It goes once it leaves the box
// |x| <= h, |y| <= h / aspect around the world origin.
class CannonBall : public MonoBehaviour {
public:
    float explosionRange = 2;
    float explosionForce = 0;
    Ref<ParticleSystem> explosionParticles;
    Ref<ParticleSystem> trailParticles;
    Ref<Rigidbody2D> rigidbody;
    bool exploaded = false;
    Ref<Camera> mainCamera;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void SetVelocity(float speed);

    static void Reflect(TypeBuilder<CannonBall>& b);

private:
    void Explode();
};
