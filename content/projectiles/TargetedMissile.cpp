/*
 * Steers a missile by the on-screen stick and settles what its contacts do. SetOff switches on the
 * body and the flag that Update needs before it steers. Collisions and triggers both lead to
 * OnTouch, which either destroys the missile, blows it up in Explode or plays a bite in PushEnemy.
 * gone_ ties these paths together: once it is set, further contacts are ignored until the object
 * is removed.
 */
#include "content/projectiles/TargetedMissile.h"

#include <cmath>

#include "content/explosives/Explodable.h"
#include "content/projectiles/ProjectileSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/VibrationController.h"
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

// Paired with OnDisable, so the event holds no registration of a missile that is switched off.
void TargetedMissile::OnEnable() {
    GameActions::OnInputEnableChanged.Register(this, &TargetedMissile::OnInputEnableChanged);
}

void TargetedMissile::OnDisable() {
    GameActions::OnInputEnableChanged.Unregister(this, &TargetedMissile::OnInputEnableChanged);
}

void TargetedMissile::OnInputEnableChanged(bool state) {
    inputEnable = state;
}

// The body, animator and sound are each optional here, but Update steers nothing without MissleRB.
void TargetedMissile::SetOff() {
    setOff = true;
    if (MissleRB) MissleRB->SetSimulated(true);
    if (MissileAnimator && !HitAnimation.empty()) MissileAnimator->Play(HitAnimation);
    if (setOffSound) setOffSound->Play();
}

void TargetedMissile::Update() {
    // Tested before the steering conditions, so a missile that leaves the box is removed even with
    // input off or the stick centred.
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get())) {
        Object::Destroy(gameObject());
        return;
    }
    if (!inputEnable || !setOff || !Joystick || !MissleRB) return;
    float h = Joystick->Horizontal();
    float v = Joystick->Vertical();
    // A centred stick must not reach SetVelocity: a zero direction would stop the missile, whereas
    // returning leaves its last velocity in place.
    if (h == 0 && v == 0) return;
    // Normalizing makes the speed independent of how far the stick is tilted: (0.3, 0.4) becomes
    // (0.6, 0.8) and, at MovementSpeed 10, a velocity of (6, 8). The picture then turns to
    // atan2(8, 6), about 53 degrees.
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
    if (gone_ || !other) return;
    // DeathMask is tested first, so a layer in both masks destroys the missile without a bite or
    // an explosion.
    if (MotoroEngineExtensions::Contains(DeathMask, other->layer())) {
        gone_ = true;
        Object::Destroy(gameObject());
        return;
    }
    if (!MotoroEngineExtensions::Contains(KillMask, other->layer())) return;
    if (ExplodingMissle)
        Explode();
    else
        PushEnemy();
}

void TargetedMissile::PushEnemy() {
    if (biteSound) {
        // The player takes the source away with it; the next bite plays from a copy.
        AudioSource* copy = Instantiate(biteSound.get(), biteSound->transform()->parent());
        AudioIndividualPlayer::CreateIndividualPlayer(copy ? copy : biteSound.get());
    }
    // gone_ stays false after a bite, so the next touch can bite again; each effect is removed
    // after 2 seconds.
    if (bitePrefab) {
        if (GameObject* bite = Instantiate(bitePrefab, transform()->position(), 0))
            Object::Destroy(bite, 2);
    }
}

void TargetedMissile::Explode() {
    // Set before anything is told or pushed, so a contact arriving during the blast cannot start a
    // second one.
    gone_ = true;
    if (explosionSound) AudioIndividualPlayer::CreateIndividualPlayer(explosionSound.get());
    VibrationController::Haptic(HapticKind::Failure);
    Vector3 at = transform()->position();
    // The hits are held as Refs because telling one target may destroy another; the check in the
    // loop then skips those that are gone.
    std::vector<Ref<Collider2D>> hits;
    for (Collider2D* c :
         Physics2D::OverlapCircleAll({at.x, at.y}, explosionRadius, Physics2D::AllLayers))
        hits.emplace_back(c);
    for (const Ref<Collider2D>& hit : hits) {
        if (!hit) continue;
        GameObject* target = hit->gameObject();
        Vector3 p = hit->transform()->position();
        // The push grows with distance from the centre: at power 5000, a collider 1.5 to the right
        // and 0.5 up gets the impulse (7500, 2500). A body with several colliders in range is
        // pushed once for each.
        Vector2 force = Vector2{p.x - at.x, p.y - at.y} * explosionPower;
        if (auto* body = target->GetComponent<Rigidbody2D>())
            body->AddForce(force, ForceMode2D::Impulse);
        // Told whether or not the target has a rigid body of its own.
        Explodable::Tell(target, force);
    }
    if (explosionPrefab) {
        if (GameObject* blast = Instantiate(explosionPrefab, at, 0)) Object::Destroy(blast, 2);
    }
    GameActions::OnExplosionBoxDestroyed.Invoke();
    Object::Destroy(gameObject());
}

void TargetedMissile::Reflect(TypeBuilder<TargetedMissile>& b) {
    b.Field("MissileAnimator", &TargetedMissile::MissileAnimator)
        .Field("HitAnimation", &TargetedMissile::HitAnimation)
        .Field("MovementSpeed", &TargetedMissile::MovementSpeed)
        .Field("KillMask", &TargetedMissile::KillMask)
        .Field("DeathMask", &TargetedMissile::DeathMask)
        .Field("ExplodingMissle", &TargetedMissile::ExplodingMissle)
        .Field("explosionRadius", &TargetedMissile::explosionRadius)
        .Field("explosionPower", &TargetedMissile::explosionPower)
        .Field("explosionPrefab", &TargetedMissile::explosionPrefab)
        .Field("explosionSound", &TargetedMissile::explosionSound)
        .Field("bitePrefab", &TargetedMissile::bitePrefab)
        .Field("biteSound", &TargetedMissile::biteSound)
        .Field("setOffSound", &TargetedMissile::setOffSound)
        .Method("SetOff", &TargetedMissile::SetOff)
        .Method("PushEnemy", &TargetedMissile::PushEnemy);
}
