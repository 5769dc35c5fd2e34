/*
 * Deals with bodies on the strip in two separate ways. The trigger callback, filtered by
 * enemiesLayer, kills an NPCEntity or else hands a ragdoll to Pin, which joins the entering part
 * to connectBody and shows blood. FixedUpdate instead polls a box against overlapingLayer and
 * signals the SpikesEffector of bodies found there. Awake has to build jointAttacher first, since
 * Pin gives up without it.
 */
#include "content/hazards/Spikes.h"

#include "content/hazards/SpikesEffector.h"
#include "content/npc/NPCEntity.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/framework/MotoroEngineExtensions.h"

namespace {
// Touching edges count as overlap, so 0 to 1 meets 1 to 2; depth is ignored.
bool Overlap(const Rect& r, const Bounds& b) {
    Vector3 lo = b.min(), hi = b.max();
    return r.xMin() <= hi.x && r.xMax() >= lo.x && r.yMin() <= hi.y && r.yMax() >= lo.y;
}
}  // namespace

void Spikes::Awake() {
    // Built here rather than at declaration because it needs connectBody.
    jointAttacher.emplace(kMaxJointDistance, kJointDistanceScale, connectBody.get());
}

void Spikes::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !MotoroEngineExtensions::Contains(enemiesLayer, other->gameObject()->layer()))
        return;
    // A living entity is tested first and ends the call, so one entry never both kills and pins.
    // The zero vector passes no impact velocity.
    if (auto* entity = other->GetComponentInParent<NPCEntity>()) {
        entity->Kill(entity->transform()->position(), Vector2{});
        return;
    }
    if (auto* ragdoll = other->GetComponentInParent<Ragdoll2D>()) Pin(*ragdoll, *other);
}

void Spikes::Pin(Ragdoll2D& ragdoll, Collider2D& collider) {
    // The first contact creates an empty list for this ragdoll. Three recorded joints leave room
    // for a fourth; a fifth is refused.
    std::vector<Ref<DistanceJoint2D>>& joints = attachedOpponents[ragdoll.GetInstanceID()];
    if (static_cast<int>(joints.size()) >= kMaxPinsPerRagdoll) return;
    // A collider riding another object's body (a bone of a ragdoll still animated) has nothing
    // of its own to pin; joining its holder would pin the wrong part.
    auto* body = collider.GetComponent<Rigidbody2D>();
    if (!body || !jointAttacher) return;
    DistanceJoint2D* joint = jointAttacher->AttachBody(body, &collider);
    // A failed attachment records nothing and leaves the collider enabled.
    if (!joint) return;
    joints.emplace_back(joint);
    // Read before the collider leaves the world and its bounds shrink to its position.
    Bounds bounds = collider.bounds();
    // A disabled collider no longer enters triggers, so a pinned part does not use up another of
    // the ragdoll's joints.
    collider.SetEnabled(false);
    for (const Ref<SpriteRenderer>& spike : spawnedSpikes) {
        if (!spike) continue;
        Rect area = spike->WorldBounds();
        if (!Overlap(area, bounds)) continue;
        // GetChild(0) needs a child to exist; a spike without one still gets the particles below.
        if (spike->transform()->childCount() > 0) {
            if (auto* blood = spike->transform()->GetChild(0)->GetComponent<SpriteRenderer>())
                blood->SetEnabled(true);
        }
        if (bloodParticlesPrefab) {
            // The rectangle's x and y are its low corner: x 2 and width 1 give a centre of 2.5.
            Vector3 centre{area.x + area.width / 2, area.y + area.height / 2, 0};
            if (GameObject* effect = Instantiate(bloodParticlesPrefab, centre, 0))
                Object::Destroy(effect, kBloodLife);
        }
    }
}

void Spikes::FixedUpdate() {
    if (!overlapingCollider) return;
    Bounds box = overlapingCollider->bounds();
    // The buffer holds five colliders, so one step signals for at most five.
    int count =
        Physics2D::OverlapBoxNonAlloc(box.center, box.size, 0, overlapColliders, overlapingLayer);
    for (int i = 0; i < count; ++i) {
        Collider2D* c = overlapColliders[static_cast<size_t>(i)];
        Rigidbody2D* body = c ? c->attachedRigidbody() : nullptr;
        if (!body) continue;
        if (auto* receiver = body->GetComponent<SpikesEffector>()) receiver->onSpikeEnter.Invoke();
    }
}

void Spikes::Reflect(TypeBuilder<Spikes>& b) {
    b.Field("spritesPrefabs", &Spikes::spritesPrefabs)
        .Field("spikesCount", &Spikes::spikesCount)
        .Field("spikeOffset", &Spikes::spikeOffset)
        .Field("spawnedSpikes", &Spikes::spawnedSpikes)
        .Field("enemiesLayer", &Spikes::enemiesLayer)
        .Field("connectBody", &Spikes::connectBody)
        .Field("bloodParticlesPrefab", &Spikes::bloodParticlesPrefab)
        .Field("overlapingCollider", &Spikes::overlapingCollider)
        .Field("overlapingLayer", &Spikes::overlapingLayer);
}
