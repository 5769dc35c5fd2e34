/*
 * Sets off a crate through one gate, Explode, which contacts, wired events and ExplodeDelayed all
 * use. It marks the crate as exploding and starts the Blast coroutine, which waits, plays sound
 * and haptics, gathers the colliders around the crate, pushes and tells them in turn, leaves an
 * effect, announces the loss and destroys the object. Nothing here clears exploding, so a crate
 * blasts once.
 */
#include "content/explosives/ExplosionBox.h"

#include "content/explosives/Explodable.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "foundation/globals/GameData.h"

void ExplosionBox::Awake() {
    physicalBody = GetComponent<Rigidbody2D>();
}

void ExplosionBox::SetOnCollisionExplosionState(bool state) {
    canExplodeByCollsion = state;
}

void ExplosionBox::OnCollisionEnter2D(const Collision2D& collision) {
    // This switch covers bullets as well: while it is off, no contact sets the crate off.
    if (!canExplodeByCollsion) return;
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->layer() == GameData::BULLET_LAYER()) {
        Explode(0);
        return;
    }
    // The grenade layer is exempt from the speed test, so a hard hit by a grenade does not set the
    // crate off by itself.
    if (collision.relativeVelocity().magnitude() >= explodingVelocityThreshold &&
        other->layer() != GameData::GRENADE_LAYER())
        Explode(0);
}

void ExplosionBox::Explode(float delay) {
    // Comes before the exploding test, so a further call during the wait still halts a crate that
    // was pushed meanwhile.
    if (physicalBody) physicalBody->SetVelocity({});
    if (exploding) return;
    exploding = true;
    StartCoroutine(Blast(delay));
}

void ExplosionBox::ExplodeDelayed() {
    Explode(explosionDelay);
}

Routine ExplosionBox::Blast(float delay) {
    // With a delay of 0 or less the blast still waits a frame, so it does not run inside the
    // collision callback that started it.
    if (delay > 0)
        co_await WaitForSeconds(delay);
    else
        co_await NextFrame();
    if (explosionSound) AudioIndividualPlayer::CreateIndividualPlayer(explosionSound.get());
    VibrationController::Haptic(HapticKind::Failure);
    // Read after the wait, since the crate may have moved since Explode.
    Vector3 at = transform()->position();
    // Receivers may destroy what they are told about; each collider is looked at through a
    // handle so a later one already gone is passed over.
    std::vector<Ref<Collider2D>> hits;
    for (Collider2D* c :
         Physics2D::OverlapCircleAll({at.x, at.y}, explosionRadius, Physics2D::AllLayers))
        hits.emplace_back(c);
    for (const Ref<Collider2D>& hit : hits) {
        if (!hit) continue;
        GameObject* other = hit->gameObject();
        if (MotoroEngineExtensions::Contains(explostionExclusionMask, other->layer())) continue;
        Vector3 p = other->transform()->position();
        // With power 5000, an object 1 unit to the right gets (5000, 0) and one 2 units away
        // (10000, 0). The crate's own collider may be among the hits: its offset is zero, and a
        // receiver that calls Explode again finds exploding set.
        Vector2 force = Vector2{p.x - at.x, p.y - at.y} * explosionPower;
        // Bullets get no push, but a receiver on them is still told.
        if (other->layer() != GameData::BULLET_LAYER()) {
            if (auto* body = other->GetComponent<Rigidbody2D>())
                body->AddForce(force, ForceMode2D::Impulse);
        }
        Explodable::Tell(other, force);
    }
    if (explosionPrefab) {
        if (GameObject* blast = Instantiate(explosionPrefab, at, 0)) Object::Destroy(blast, 2);
    }
    GameActions::OnExplosionBoxDestroyed.Invoke();
    Object::Destroy(gameObject());
}

void ExplosionBox::AdjustColliderSizeToSpriteSize() {
    auto* box = GetComponent<BoxCollider2D>();
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!box || !sprite) return;
    // A sprite of 2 by 2 with an edge of 0.1 each way gives a box of 1.9 by 1.9.
    Vector2 size = sprite->size();
    box->SetSize({size.x - colliderEdge.x, size.y - colliderEdge.y});
}

void ExplosionBox::Reflect(TypeBuilder<ExplosionBox>& b) {
    b.Field("explosionRadius", &ExplosionBox::explosionRadius)
        .Field("explosionPower", &ExplosionBox::explosionPower)
        .Field("explosionDelay", &ExplosionBox::explosionDelay)
        .Field("canExplodeByCollsion", &ExplosionBox::canExplodeByCollsion)
        .Field("explodingVelocityThreshold", &ExplosionBox::explodingVelocityThreshold)
        .Field("tntBox", &ExplosionBox::tntBox)
        .Field("tntSign", &ExplosionBox::tntSign)
        .Field("colliderEdge", &ExplosionBox::colliderEdge)
        .Field("drawGizmos", &ExplosionBox::drawGizmos)
        .Field("explosionPrefab", &ExplosionBox::explosionPrefab)
        .Field("explostionExclusionMask", &ExplosionBox::explostionExclusionMask)
        .Field("explosionSound", &ExplosionBox::explosionSound);
    b.Method("SetOnCollisionExplosionState", &ExplosionBox::SetOnCollisionExplosionState)
        .Method("Explode", &ExplosionBox::Explode)
        .Method("ExplodeDelayed", &ExplosionBox::ExplodeDelayed);
}
