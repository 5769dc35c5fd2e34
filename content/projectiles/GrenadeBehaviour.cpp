/*
 * Runs a thrown explosive from launch to blast, by fuse or by contact. Awake loads the fuse and
 * may make a countdown object, Update runs the fuse down, and OnCollisionEnter2D decides whether a
 * contact redirects, removes or sets off the grenade. The fuse, contacts and other grenades'
 * blasts meet in Explode, where the flag exploding lets the first one through. A cluster grenade
 * scatters its fragments there before it looks for targets. Barriers and the edge of the box skip
 * Explode and go straight to DestroyWithCounter.
 */
#include "content/projectiles/GrenadeBehaviour.h"

#include "content/effects/ParticleDetacher.h"
#include "content/explosives/Explodable.h"
#include "content/projectiles/BulletPathChanger.h"
#include "content/projectiles/GrenadeCountdown.h"
#include "content/projectiles/ProjectileSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "foundation/globals/GameData.h"

void GrenadeBehaviour::Awake() {
    body = GetComponent<Rigidbody2D>();
    mainCamera = Camera::main();
    ++GRENADES_EXISTS;
    timeLeftToExplode = timeToExplode;
    // The countdown is for timed grenades. It is a separate object, not a child, so the grenade
    // keeps hold of it in counter to hide or destroy it.
    if (!explodeByCollsion && grenadeCountdownPrefab) {
        if (GameObject* made = Instantiate(grenadeCountdownPrefab, transform()->position(), 0)) {
            counter = made;
            grenadeCountdown = made->GetComponent<GrenadeCountdown>();
            if (grenadeCountdown) grenadeCountdown->SetConnections(this);
        }
    }
}

// The countdown goes with its grenade however the grenade goes, so none is left hanging where
// a grenade met a barrier.
void GrenadeBehaviour::OnDestroy() {
    --GRENADES_EXISTS;
    if (counter) Object::Destroy(counter.get());
}

void GrenadeBehaviour::Shoot(Vector3 direction) {
    if (!body) return;
    body->AddForce({direction.x, direction.y}, ForceMode2D::Impulse);
    // The spin follows the throw: to the right it is negative, which is clockwise.
    body->SetAngularVelocity(-Mathf::Sign(direction.x) * throwRotationSpeed);
}

void GrenadeBehaviour::ShootOnPath(const std::vector<Vector3>&, float) {
    ReportShootOnPathNotImplemented();
}

void GrenadeBehaviour::SetCounterActive(bool active) {
    if (counter) counter->SetActive(active);
}

void GrenadeBehaviour::OnAnotherGrenadeExplosion() {
    Explode();
}

void GrenadeBehaviour::DestroyWithCounter() {
    if (counter) Object::Destroy(counter.get());
    Object::Destroy(gameObject());
}

// A contact grenade resting where its contacts do not set it off (a trampoline, the thrower)
// would keep the level waiting for it; it goes off at its fuse time like a timed one.
void GrenadeBehaviour::Update() {
    timeLeftToExplode -= Time::deltaTime();
    // Tested before the fuse, so a grenade that is outside the box when its time runs out
    // disappears without a blast.
    if (ProjectileSupport::OutOfBox(transform()->position(), mainCamera.get())) {
        DestroyWithCounter();
        return;
    }
    if (timeLeftToExplode <= 0) Explode();
}

void GrenadeBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    if (exploding) return;
    Collider2D* otherCollider = collision.collider();
    // Comes before the contact rules, so such a prop turns even a contact grenade away without
    // setting it off. The speed of the impact is kept: meeting a still prop at 6 units a second,
    // it leaves at 6.
    if (auto* changer =
            otherCollider ? otherCollider->GetComponentInParent<BulletPathChanger>() : nullptr) {
        if (body)
            body->SetVelocity(changer->GetReflectionNormal() *
                              collision.relativeVelocity().magnitude());
        return;
    }
    // A timed grenade stops here with at most a sound; the barrier, trampoline and layer rules
    // below apply to contact grenades alone.
    if (!explodeByCollsion) {
        if (hitAudio && collision.relativeVelocity().magnitude() > audioCollisionVelocityThreshold)
            hitAudio->Play();
        return;
    }
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag("Barrier")) {
        DestroyWithCounter();
        return;
    }
    if (other->CompareTag("Trampoline")) return;
    int layer = other->layer();
    if (layer == GameData::PLAYER_LAYER() || layer == GameData::GRENADE_LAYER()) {
        // The grace time lets a grenade get clear of its thrower, and of grenades beside it,
        // before touching them sets it off.
        if (Age() > kOwnSideGraceSeconds) Explode();
        return;
    }
    // Fragments start close together around one point, so a contact at age 0 does not count for
    // them.
    if (!ClusterFragment || Age() > 0) Explode();
}

float GrenadeBehaviour::ClusterAngle(int i, int count) {
    if (count <= 0) return 0;
    // The step is in whole degrees: 8 fragments stand 45 apart, so number 3 gets 135, while 7
    // stand 51 apart and leave 54 between the last and the first. The check above keeps the
    // division from a count of 0.
    return static_cast<float>((360 / count) * i);
}

// Overwrites what the prefab brought. Clearing ClusterExplode keeps a fragment from scattering
// again, and explodeByCollsion makes it go off on contact. timeLeftToExplode has to be set along
// with timeToExplode, since Awake takes it from the prefab's own value.
void GrenadeBehaviour::MakeFragmentOf(const GrenadeBehaviour& parent, float factor) {
    exploding = false;
    explodeByCollsion = true;
    ClusterExplode = false;
    ClusterFragment = true;
    ClusterNumber = 0;
    explosionRadius = parent.explosionRadius * factor;
    explosionPower = parent.explosionPower * factor;
    timeToExplode = parent.timeToExplode;
    timeLeftToExplode = parent.timeToExplode;
}

void GrenadeBehaviour::ScatterFragments() {
    if (!grenadePrefab) return;
    Vector3 at = transform()->position();
    for (int i = 0; i < ClusterNumber; ++i) {
        GameObject* made = Instantiate(grenadePrefab, transform()->parent());
        if (!made) return;
        auto* fragment = made->GetComponent<GrenadeBehaviour>();
        if (fragment) fragment->MakeFragmentOf(*this, kFragmentFactor);
        made->transform()->SetPosition(at);
        made->transform()->SetEulerAngles({0, 0, ClusterAngle(i, ClusterNumber)});
        // The rotation must be set first, as right() follows it; the half unit along it becomes
        // the direction of the push.
        made->transform()->SetPosition(at + Vector3(made->transform()->right() * 0.5f));
        if (auto* pushed = made->GetComponent<Rigidbody2D>()) {
            Vector3 p = made->transform()->position();
            // The offset is half a unit long, so a parent explosionPower of 20 gives an impulse of
            // 0.5 * 2 = 1. The parent's full power is used here, not the one reduced by
            // kFragmentFactor.
            pushed->AddForce(Vector2{p.x - at.x, p.y - at.y} * (explosionPower * 0.1f),
                             ForceMode2D::Impulse);
        }
    }
}

void GrenadeBehaviour::Explode() {
    if (exploding) return;
    // Set before anyone is told: the loop below does not leave out this grenade's own collider,
    // and a neighbour set off by the blast may answer with its own. Both come back to the check
    // above and stop there.
    exploding = true;
    if (ClusterExplode) ScatterFragments();
    Vector3 at = transform()->position();
    std::vector<Ref<Collider2D>> hits;
    for (Collider2D* c :
         Physics2D::OverlapCircleAll({at.x, at.y}, explosionRadius, Physics2D::AllLayers))
        hits.emplace_back(c);
    int bullet = GameData::BULLET_LAYER();
    int grenade = GameData::GRENADE_LAYER();
    int player = GameData::PLAYER_LAYER();
    // Every receiver hears the same diagonal force, whichever side of the grenade it is on.
    Vector2 told{explosionPower, explosionPower};
    for (const Ref<Collider2D>& hit : hits) {
        if (!hit) continue;
        GameObject* other = hit->gameObject();
        int layer = other->layer();
        // Bullets, grenades and the player are told of the blast but not pushed by it.
        if (layer != bullet && layer != grenade && layer != player) {
            if (auto* pushed = other->GetComponent<Rigidbody2D>()) {
                Vector3 p = other->transform()->position();
                // The offset is not normalized, so within the radius a farther body is pushed
                // harder: with explosionPower 10, one at (1, 0.5) gets (10, 5), one at (2, 1) gets
                // (20, 10).
                pushed->AddForce(Vector2{p.x - at.x, p.y - at.y} * explosionPower,
                                 ForceMode2D::Impulse);
            }
        }
        auto* asGrenade = other->GetComponent<GrenadeBehaviour>();
        // Fragments are passed over, so the ones just scattered are not set off by the blast that
        // made them.
        if (!asGrenade || !asGrenade->ClusterFragment) Explodable::Tell(other, told);
    }
    for (ParticleDetacher* detacher : GetComponentsInChildren<ParticleDetacher>(true))
        detacher->Detach();
    if (explosionAudio && explosionAudio->clip) {
        // Moved out of the grenade, keeping its world position, before DestroyWithCounter takes
        // the children; the sound then has its own object for the length of the clip.
        explosionAudio->transform()->SetParent(nullptr, true);
        explosionAudio->Play();
        Object::Destroy(explosionAudio->gameObject(), explosionAudio->clip->length());
    }
    DestroyWithCounter();
    if (explosionPrefab) {
        if (GameObject* blast = Instantiate(explosionPrefab, at, 0)) Object::Destroy(blast, 2);
    }
}

void GrenadeBehaviour::Reflect(TypeBuilder<GrenadeBehaviour>& b) {
    b.Base<IBullet>()
        .Field("timeToExplode", &GrenadeBehaviour::timeToExplode)
        .Field("explodeByCollsion", &GrenadeBehaviour::explodeByCollsion)
        .Field("explosionRadius", &GrenadeBehaviour::explosionRadius)
        .Field("explosionPower", &GrenadeBehaviour::explosionPower)
        .Field("throwRotationSpeed", &GrenadeBehaviour::throwRotationSpeed)
        .Field("ClusterExplode", &GrenadeBehaviour::ClusterExplode)
        .Field("ClusterNumber", &GrenadeBehaviour::ClusterNumber)
        .Field("grenadePrefab", &GrenadeBehaviour::grenadePrefab)
        .Field("ClusterFragment", &GrenadeBehaviour::ClusterFragment)
        .Field("explosionPrefab", &GrenadeBehaviour::explosionPrefab)
        .Field("grenadeCountdownPrefab", &GrenadeBehaviour::grenadeCountdownPrefab)
        .Field("explosionAudio", &GrenadeBehaviour::explosionAudio)
        .Field("hitAudio", &GrenadeBehaviour::hitAudio)
        .Field("audioCollisionVelocityThreshold",
               &GrenadeBehaviour::audioCollisionVelocityThreshold);
    b.Method("OnAnotherGrenadeExplosion", &GrenadeBehaviour::OnAnotherGrenadeExplosion)
        .Method("SetCounterActive", &GrenadeBehaviour::SetCounterActive);
}
