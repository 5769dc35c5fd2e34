/*
 * Flies a ball until it leaves the box or enters a trigger, which sets off a single blast.
 * SetVelocity needs the rotation to be set first, as it reads the up axis at the time of the call.
 * The blast pushes and tells its targets, releases the particles and destroys the ball.
 */
#include "content/projectiles/CannonBall.h"

#include "content/effects/ParticleDetacher.h"
#include "content/explosives/Explodable.h"
#include "content/projectiles/ProjectileSupport.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

void CannonBall::Awake() {
    rigidbody = GetComponent<Rigidbody2D>();
    mainCamera = Camera::main();
}

void CannonBall::Update() {
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get()))
        Object::Destroy(gameObject());
}

void CannonBall::SetVelocity(float speed) {
    if (rigidbody) rigidbody->SetVelocity(transform()->up() * speed);
}

void CannonBall::OnTriggerEnter2D(Collider2D*) {
    if (exploaded) return;
    // Set before the blast, so that further triggers entered by the same ball do not start a
    // second one.
    exploaded = true;
    Explode();
}

void CannonBall::Explode() {
    Vector3 at = transform()->position();
    // Held as Refs and tested again in the loop, because telling one target of the blast may
    // remove another that is still on the list.
    std::vector<Ref<Collider2D>> hits;
    for (Collider2D* c :
         Physics2D::OverlapCircleAll({at.x, at.y}, explosionRange, Physics2D::AllLayers))
        hits.emplace_back(c);
    for (const Ref<Collider2D>& hit : hits) {
        if (!hit) continue;
        GameObject* target = hit->gameObject();
        if (target == gameObject()) continue;
        Vector3 p = target->transform()->position();
        // Normalized, so distance does not matter: with explosionForce 10, a target at (0.6, 0.8)
        // from the ball gets (6, 8), and so does one at (1.2, 1.6).
        Vector2 force = Vector2{p.x - at.x, p.y - at.y}.normalized() * explosionForce;
        if (auto* body = target->GetComponent<Rigidbody2D>())
            body->AddForce(force, ForceMode2D::Impulse);
        Explodable::Tell(target, force);
    }
    if (explosionParticles) explosionParticles->Play();
    for (ParticleDetacher* detacher : GetComponentsInChildren<ParticleDetacher>(true))
        detacher->Detach();
    Object::Destroy(gameObject());
}

void CannonBall::Reflect(TypeBuilder<CannonBall>& b) {
    b.Field("explosionRange", &CannonBall::explosionRange)
        .Field("explosionForce", &CannonBall::explosionForce)
        .Field("explosionParticles", &CannonBall::explosionParticles)
        .Field("trailParticles", &CannonBall::trailParticles);
    b.Method("SetVelocity", &CannonBall::SetVelocity);
}
