#pragma once
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class Animator;
class AudioSource;
class Camera;
class OnScreenJoystick;
class Rigidbody2D;

// The steered missile. It waits in its launcher, out of the simulation, until set off; then it
// flies where the on-screen stick points, straight on while the stick is centred or input is
// off, and goes once it leaves the box |x| <= h, |y| <= h / aspect around the world origin or
// touches a layer of DeathMask. Biting and exploding on KillMask come later.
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
    Ref<AudioSource> setOffSound;
    Ref<Camera> mainCamera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void SetOff();
    void OnInputEnableChanged(bool state);

    static void Reflect(TypeBuilder<TargetedMissile>& b);

private:
    void OnTouch(GameObject* other);
};
