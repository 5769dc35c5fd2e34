#include "content/projectiles/TargetedMissile.h"

#include <cmath>

#include "content/projectiles/ProjectileSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "platform/joystick/OnScreenJoystick.h"

void TargetedMissile::Awake() {
    Joystick = Object::FindObjectOfType<OnScreenJoystick>();
    if (!Joystick)
        Log::Error("TargetedMissile on '" + gameObject()->name() +
                   "' finds no on-screen stick; it will fly straight.");
    MissleRB = GetComponent<Rigidbody2D>();
    mainCamera = Camera::main();
}

void TargetedMissile::OnEnable() {
    GameActions::OnInputEnableChanged.Register(this, &TargetedMissile::OnInputEnableChanged);
}

void TargetedMissile::OnDisable() {
    GameActions::OnInputEnableChanged.Unregister(this, &TargetedMissile::OnInputEnableChanged);
}

void TargetedMissile::OnInputEnableChanged(bool state) {
    inputEnable = state;
}

void TargetedMissile::SetOff() {
    setOff = true;
    if (MissleRB) MissleRB->SetSimulated(true);
    if (MissileAnimator && !HitAnimation.empty()) MissileAnimator->Play(HitAnimation);
    if (setOffSound) setOffSound->Play();
}

void TargetedMissile::Update() {
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get())) {
        Object::Destroy(gameObject());
        return;
    }
    if (!inputEnable || !setOff || !Joystick || !MissleRB) return;
    float h = Joystick->Horizontal();
    float v = Joystick->Vertical();
    if (h == 0 && v == 0) return;
    Vector2 velocity = Vector2{h, v}.normalized() * MovementSpeed;
    MissleRB->SetVelocity(velocity);
    if (MissileAnimator)
        MissileAnimator->transform()->SetLocalEulerAngles(
            {0, 0, std::atan2(velocity.y, velocity.x) * Mathf::Rad2Deg});
}

void TargetedMissile::OnCollisionEnter2D(const Collision2D& collision) {
    OnTouch(collision.gameObject());
}

void TargetedMissile::OnTriggerEnter2D(Collider2D* other) {
    if (other) OnTouch(other->gameObject());
}

void TargetedMissile::OnTouch(GameObject* other) {
    if (other && MotoroEngineExtensions::Contains(DeathMask, other->layer()))
        Object::Destroy(gameObject());
}

void TargetedMissile::Reflect(TypeBuilder<TargetedMissile>& b) {
    b.Field("MissileAnimator", &TargetedMissile::MissileAnimator)
        .Field("HitAnimation", &TargetedMissile::HitAnimation)
        .Field("MovementSpeed", &TargetedMissile::MovementSpeed)
        .Field("KillMask", &TargetedMissile::KillMask)
        .Field("DeathMask", &TargetedMissile::DeathMask)
        .Field("ExplodingMissle", &TargetedMissile::ExplodingMissle)
        .Field("setOffSound", &TargetedMissile::setOffSound)
        .Method("SetOff", &TargetedMissile::SetOff);
}
