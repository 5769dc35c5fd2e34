/*
 * Keeps a bouncing projectile at constant speed and ends it after enough hits. FixedUpdate records
 * the velocity, and the enter and stay callbacks pass contacts to OnHit, which plays the sound,
 * counts, throws a spark and may redirect the bullet. The exit callback then restores speed and
 * heading from whatever direction the body has by that time. Update handles the other way out,
 * leaving the box.
 */
#include "content/projectiles/BulletBehaviour.h"

#include <cmath>

#include "content/projectiles/BulletPathChanger.h"
#include "content/projectiles/ProjectileSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/framework/ListExtension.h"
#include "foundation/framework/Vector2Extension.h"

void BulletBehaviour::Awake() {
    body = GetComponent<Rigidbody2D>();
    mainCamera = Camera::main();
    ++BULLETS_EXISTS;
}

void BulletBehaviour::OnDestroy() {
    --BULLETS_EXISTS;
}

void BulletBehaviour::Shoot(Vector3 direction) {
    Vector2 velocity = Vector2{direction.x, direction.y} * static_cast<float>(bulletSpeed);
    if (body) body->SetVelocity(velocity);
    TurnTo(velocity);
}

void BulletBehaviour::ShootOnPath(const std::vector<Vector3>&, float) {
    ReportShootOnPathNotImplemented();
}

void BulletBehaviour::TurnTo(Vector2 direction) {
    transform()->SetEulerAngles({0, 0, Vector2Extension::GetRotation(direction)});
}

void BulletBehaviour::Update() {
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get()))
        Object::Destroy(gameObject());
}

void BulletBehaviour::FixedUpdate() {
    if (body) bulletVelocity = body->velocity();
}

void BulletBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    OnHit(collision);
}

void BulletBehaviour::OnCollisionStay2D(const Collision2D& collision) {
    // A lasting contact counts as a further hit when TurnedBack, given the current and the
    // recorded velocity, says so; it then adds to the same counters as a new contact.
    if (body && ProjectileSupport::TurnedBack(body->velocity(), bulletVelocity)) OnHit(collision);
}

void BulletBehaviour::OnCollisionExit2D(const Collision2D&) {
    if (!body) return;
    // Only the direction of the bounce is kept: leaving at (3, 4) with bulletSpeed 25 becomes (15,
    // 20). This also takes out the extra speed of a long aim.
    Vector2 velocity = body->velocity().normalized() * static_cast<float>(bulletSpeed);
    body->SetVelocity(velocity);
    TurnTo(velocity);
}

void BulletBehaviour::OnHit(const Collision2D& collision) {
    ContactPoint2D contact = collision.GetContact(0);
    BulletPathChanger* changer =
        collision.collider() ? collision.collider()->GetComponentInParent<BulletPathChanger>()
                             : nullptr;
    if (hitAudioSource) {
        if (std::shared_ptr<AudioClip> clip = ListExtension::GetRandom(hitAudioClips))
            hitAudioSource->PlayOneShot(clip);
    }
    ++bulletCollisionsCount;
    if (DESTROY_BULLETS) ++afterDestroyColisions;
    SpawnSpark(contact.point, contact.normal);
    // Replaces the direction the physics engine gave. The sprite is not turned here;
    // OnCollisionExit2D does that from the new velocity.
    if (changer && body)
        body->SetVelocity(changer->GetReflectionNormal() * static_cast<float>(bulletSpeed));
    // The count is raised before this test, so a limit of 20 ends the bullet on its 20th hit, and
    // a limit of 0 is never met. The second counter runs only while DESTROY_BULLETS is set: 1 and
    // 2 pass, 3 ends the bullet.
    if (bulletCollisionsCount == bulletCollisionsLimit ||
        afterDestroyColisions > AFTER_DESTROY_HITS)
        Object::Destroy(gameObject());
}

void BulletBehaviour::SpawnSpark(Vector2 point, Vector2 normal) {
    if (!bulletHitParticles) return;
    // The particle cone opens around the spark's own up axis, so up goes along the normal.
    float angle = Vector2Extension::GetRotation(normal) - 90;
    GameObject* spark = Instantiate(bulletHitParticles, {point.x, point.y, 0}, angle);
    // A particle born at the end of the duration still has its lifetime to run, so the three times
    // are added: delay 0.1, duration 0.5 and lifetime 1 give 1.6 seconds. A looping system has no
    // such end and is left alone.
    if (!spark) return;
    // Sparks take themselves away once their particles are spent, not at the scene's end.
    if (auto* particles = spark->GetComponent<ParticleSystem>(); particles && !particles->main.loop)
        Object::Destroy(spark, particles->main.startDelay + particles->main.duration +
                                   particles->main.startLifetime);
}

void BulletBehaviour::Reflect(TypeBuilder<BulletBehaviour>& b) {
    b.Base<IBullet>()
        .Field("bulletCollisionsLimit", &BulletBehaviour::bulletCollisionsLimit)
        .Field("bulletHitParticles", &BulletBehaviour::bulletHitParticles)
        .Field("hitAudioClips", &BulletBehaviour::hitAudioClips)
        .Field("hitAudioSource", &BulletBehaviour::hitAudioSource);
}
