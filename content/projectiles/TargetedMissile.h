#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class Animator;
class AudioSource;
class Camera;
class OnScreenJoystick;
class Prefab;
class Rigidbody2D;

// The steered missile. It waits in its launcher, out of the simulation, until set off; then it
// flies where the on-screen stick points, straight on while the stick is centred or input is
// off, and goes once it leaves the box |x| <= h, |y| <= h / aspect around the world origin or
// touches a layer of DeathMask. On KillMask it bites and flies on, or, as an exploding missile,
// blows up once: a push of explosionPower × each collider's offset, told to the receivers too.
class TargetedMissile : public MonoBehaviour {
public:
    Ref<OnScreenJoystick> Joystick;
    Ref<Rigidbody2D> MissleRB;
    Ref<Animator> MissileAnimator;
    std::string HitAnimation;
    float MovementSpeed = 10;
    bool inputEnable = true;
    bool setOff = false;
    LayerMask KillMask;
    LayerMask DeathMask;
    bool ExplodingMissle = false;
    float explosionRadius = 2;
    float explosionPower = 5000;
    std::shared_ptr<Prefab> explosionPrefab;
    Ref<AudioSource> explosionSound;
    std::shared_ptr<Prefab> bitePrefab;
    Ref<AudioSource> biteSound;
    Ref<AudioSource> setOffSound;
    Ref<Camera> mainCamera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void SetOff();
    // The bite's effect and sound; the missile flies on.
    void PushEnemy();
    void OnInputEnableChanged(bool state);

    static void Reflect(TypeBuilder<TargetedMissile>& b);

private:
    void OnTouch(GameObject* other);
    void Explode();
    // Destroy waits for the end of the frame; contacts later in the same step find it gone.
    bool gone_ = false;
};
