/*
 * Moves a single-hit projectile and handles what it meets. Shoot sets the velocity once; each
 * physics step then records the current velocity and sweeps the path ahead for rope triggers,
 * while Update removes the pellet once it is out of the box. Solid contacts from the enter and
 * stay callbacks lead to OnContact, and rope triggers from the sweep and the trigger callback lead
 * to CutRopeAt. The flag spent_ joins the two routes: once a solid contact has set it, neither
 * does anything more.
 */
#include "content/projectiles/ArkebuzBulletBehavior.h"

#include "content/enemies/StandardEnemy.h"
#include "content/look/GroundHitEffectManager.h"
#include "content/projectiles/ProjectileSupport.h"
#include "content/ropes/Rope.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/framework/ListExtension.h"
#include "foundation/framework/Vector2Extension.h"
#include "foundation/globals/GameData.h"

namespace {
// Long enough for any hit clip; the source's object goes then.
constexpr float kHitSoundLife = 2;
}  // namespace

void ArkebuzBulletBehavior::Awake() {
    body = GetComponent<Rigidbody2D>();
    mainCamera = Camera::main();
    // Paired with the decrement in OnDestroy, so the count stays right whichever way a pellet
    // goes.
    ++BULLETS_EXISTS;
}

void ArkebuzBulletBehavior::OnDestroy() {
    --BULLETS_EXISTS;
}

void ArkebuzBulletBehavior::Shoot(Vector3 direction) {
    // The direction is used at its own length: with bulletSpeed 25, (0.6, 0.8) gives (15, 20), a
    // speed of 25, and a direction twice as long flies at 50.
    Vector2 d{direction.x, direction.y};
    if (body) body->SetVelocity(d * bulletSpeed);
    transform()->SetEulerAngles({0, 0, Vector2Extension::GetRotation(d)});
}

void ArkebuzBulletBehavior::ShootOnPath(const std::vector<Vector3>&, float) {
    ReportShootOnPathNotImplemented();
}

void ArkebuzBulletBehavior::Update() {
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get()))
        Object::Destroy(gameObject());
}

void ArkebuzBulletBehavior::FixedUpdate() {
    if (!body) return;
    // Kept for OnCollisionStay2D, which compares the body's velocity at that moment with this one.
    bulletVelocity = body->velocity();
    // Triggers get no continuous detection: at 25 units a second a pellet moves half a unit a
    // step and would skip a thin rope segment, so the step's path is swept for them.
    float distance = bulletVelocity.magnitude() * Time::fixedDeltaTime();
    // A pellet at rest has no direction to normalize and no path to sweep.
    if (distance <= 0) return;
    Vector3 from = transform()->position();
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll({from.x, from.y}, bulletVelocity.normalized(), distance,
                               1 << GameData::ROPE_LAYER())) {
        if (hit.collider->isTrigger()) CutRopeAt(hit.collider);
    }
}

void ArkebuzBulletBehavior::OnCollisionEnter2D(const Collision2D& collision) {
    OnContact(collision);
}

void ArkebuzBulletBehavior::OnCollisionStay2D(const Collision2D& collision) {
    if (body && ProjectileSupport::TurnedBack(body->velocity(), bulletVelocity))
        OnContact(collision);
}

void ArkebuzBulletBehavior::OnContact(const Collision2D& collision) {
    if (spent_) return;
    // Set before the enemy or the ground is told, so a contact or a rope reported while those
    // calls run finds the pellet already spent.
    spent_ = true;
    GameObject* other = collision.gameObject();
    if (other) {
        if (auto* enemy = other->GetComponent<StandardEnemy>())
            enemy->OnBulletHit(body.get(), transferEnergyPercent);
        int layer = other->layer();
        if (layer == 0) {
            if (GroundHitEffectManager* ground = GroundHitEffectManager::instance())
                ground->HitGround(transform()->position(), transform()->eulerAngles().z);
        }
        // Layer 0 gets both the ground effect and the sound, physical objects and spikes the sound
        // alone; for other layers nothing is played here.
        if (layer == 0 || layer == GameData::PHYSICALOBJECT_LAYER() ||
            layer == GameData::SPIKE_LAYER())
            PlayHitSound();
    }
    Object::Destroy(gameObject());
}

void ArkebuzBulletBehavior::PlayHitSound() {
    if (!hitAudioSource) return;
    std::shared_ptr<AudioClip> clip = ListExtension::GetRandom(hitAudioClips);
    if (!clip) return;
    // Detached before OnContact destroys the pellet, since a child goes with its parent and the
    // clip would be cut short. Without a clip the method has already returned, so the source stays
    // a child and goes with the pellet.
    hitAudioSource->transform()->SetParent(nullptr);
    hitAudioSource->clip = clip;
    hitAudioSource->Play();
    Object::Destroy(hitAudioSource->gameObject(), kHitSoundLife);
}

void ArkebuzBulletBehavior::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()->layer() == GameData::ROPE_LAYER()) CutRopeAt(other);
}

void ArkebuzBulletBehavior::CutRopeAt(Collider2D* segment) {
    if (spent_) return;
    for (const Ref<Collider2D>& met : segmentsMet_) {
        if (met.get() == segment) return;
    }
    // Noted before the rope is looked up, so a segment is tried once even when it has no parent or
    // the parent carries no Rope.
    segmentsMet_.emplace_back(segment);
    Transform* parent = segment->transform()->parent();
    if (!parent) return;
    if (auto* rope = parent->GetComponent<Rope>())
        rope->CutRopeOnSegment(segment->transform(), body.get());
}

void ArkebuzBulletBehavior::Reflect(TypeBuilder<ArkebuzBulletBehavior>& b) {
    b.Base<IBullet>()
        .Field("bulletSpeed", &ArkebuzBulletBehavior::bulletSpeed)
        .Field("transferEnergyPercent", &ArkebuzBulletBehavior::transferEnergyPercent)
        .Field("hitAudioClips", &ArkebuzBulletBehavior::hitAudioClips)
        .Field("hitAudioSource", &ArkebuzBulletBehavior::hitAudioSource)
        .Method("SetTransferEnergyPercent", &ArkebuzBulletBehavior::SetTransferEnergyPercent);
}
