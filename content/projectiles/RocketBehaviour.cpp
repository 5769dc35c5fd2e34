/*
 * Takes a rocket from launch to removal. ShootRocket gives it a velocity, Update turns it along
 * that velocity, and a collision makes it explode, go out or leave a hit effect. PutOut sets
 * putOut_, so further collisions do nothing while the trail fades. The shared count runs from
 * Awake to OnDestroy, so a rocket that has been put out still counts during its last second.
 */
#include "content/projectiles/RocketBehaviour.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/framework/Vector2Extension.h"
#include "foundation/globals/GameData.h"

void RocketBehaviour::Awake() {
    TrailParticle = GetComponentInChildren<ParticleSystem>(true);
    RocketSprite = GetComponent<SpriteRenderer>();
    rocketRig = GetComponent<Rigidbody2D>();
    createdAt_ = Time::time();
    ++ROCKETS_EXISTS;
}

void RocketBehaviour::OnDestroy() {
    --ROCKETS_EXISTS;
}

void RocketBehaviour::ShootRocket(Vector2 direction) {
    // The direction is not normalized, so its length scales the speed too.
    if (rocketRig) rocketRig->SetVelocity(direction * static_cast<float>(rocketSpeed));
}

void RocketBehaviour::Update() {
    if (rocketRig) {
        Vector2 v = rocketRig->velocity();
        // A zero velocity has no direction, so the last angle stays. Up is angle 0, and a flight
        // along (1, 0) gives -90.
        if (v.x != 0 || v.y != 0)
            transform()->SetEulerAngles({0, 0, Vector2::SignedAngle({0, 1}, v)});
    }
    // Measured from the world origin, not from the launch point.
    if (Vector2(transform()->position()).magnitude() > kMaxDistance) Object::Destroy(gameObject());
}

void RocketBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    if (putOut_) return;
    ++rocketCollisionsCount;
    if (DESTROY_ROCKETS) {
        PutOut();
        return;
    }
    // The count is at least 1 here, so a limit of 0 is never met; with a limit of 3 the third
    // collision explodes.
    if (rocketCollisionsCount == rocketCollisionsLimit) {
        Explode();
        PutOut();
        return;
    }
    GameObject* other = collision.gameObject();
    int layer = other ? other->layer() : -1;
    if (layer == GameData::BULLET_LAYER() || layer == GameData::ROCKET_LAYER() ||
        layer == GameData::PLAYER_LAYER() || layer == GameData::ENEMY_LAYER()) {
        // The collision has already been counted, so an early touch still uses up one of the
        // limit.
        if (Time::time() - createdAt_ < kArmingSeconds) return;
        Explode();
        PutOut();
        if (layer == GameData::BULLET_LAYER()) Object::Destroy(other);
        return;
    }
    if (bulletHitParticles && collision.contactCount() > 0) {
        ContactPoint2D contact = collision.GetContact(0);
        // A flat effect's up axis stands along the normal.
        Instantiate(bulletHitParticles, {contact.point.x, contact.point.y, 0},
                    Vector2Extension::GetRotation(contact.normal) - 90);
    }
}

// The sprite and body go at once; the object stays a second so its trail fades out.
void RocketBehaviour::PutOut() {
    putOut_ = true;
    if (rocketRig) rocketRig->SetSimulated(false);
    if (RocketSprite) RocketSprite->SetEnabled(false);
    if (TrailParticle) TrailParticle->emission.enabled = false;
    Object::Destroy(gameObject(), 1);
}

void RocketBehaviour::Explode() {
    if (exploding) return;
    exploding = true;
    Vector3 at = transform()->position();
    for (Collider2D* c :
         Physics2D::OverlapCircleAll({at.x, at.y}, explosionRadius, Physics2D::AllLayers)) {
        GameObject* target = c->gameObject();
        // Bullets get no push; the one that set the rocket off is destroyed by the collision
        // handler.
        if (target->layer() == GameData::BULLET_LAYER()) continue;
        if (auto* body = target->GetComponent<Rigidbody2D>()) {
            Vector3 p = target->transform()->position();
            // The push grows with the offset: at power 100, a target 2 units away gets a force of
            // 200. The rocket's own body has no offset and gets none.
            body->AddForce(Vector2{p.x - at.x, p.y - at.y} * static_cast<float>(explosionPower));
        }
    }
    if (explosionParticles) {
        if (GameObject* blast = Instantiate(explosionParticles, at, 0)) Object::Destroy(blast, 2);
    }
}

void RocketBehaviour::Reflect(TypeBuilder<RocketBehaviour>& b) {
    b.Field("bulletHitParticles", &RocketBehaviour::bulletHitParticles)
        .Field("explosionParticles", &RocketBehaviour::explosionParticles);
    b.Method("ShootRocket", &RocketBehaviour::ShootRocket);
}
