/*
 * Flies a spear and settles what its head and shaft touch. Shoot or ShootOnPath sets isShoot, and
 * Update then turns the spear by the step it made since the previous frame. OnHeadEnter chooses
 * the outcome by layer and component, while OnShaftEnter hangs a ragdoll on the shaft with a
 * joint. Both do nothing once StickInto has set embedded_, because the spear then has no body or
 * behaviour of its own.
 */
#include "content/projectiles/SpearBehaviour.h"

#include <cmath>
#include <limits>

#include "content/enemies/StandardEnemy.h"
#include "content/explosives/DestructibleBox.h"
#include "content/look/GroundHitEffectManager.h"
#include "content/projectiles/PiercedWithSpear.h"
#include "content/projectiles/SpearBodyColision.h"
#include "content/projectiles/SpearHeadColision.h"
#include "content/ragdoll/RagdollBone.h"
#include "content/ropes/Rope.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/globals/GameData.h"

namespace {
// The highest layer set in the mask; 31 when none is.
int HighestLayer(int mask) {
    // A mask holding layers 8 and 10 gives 10, as the triggers compare against a single layer
    // number.
    for (int layer = 31; layer >= 0; --layer)
        if (mask & (1 << layer)) return layer;
    return 31;
}
}  // namespace

void SpearBehaviour::Awake() {
    body = GetComponent<Rigidbody2D>();
    // Without a separate shaft body, ragdolls are joined to the spear's own body.
    if (!spearBody) spearBody = body;
    if (spearHeadColision) spearHeadColision->InitSpearHeadColision(this);
    if (spearBodyColision) spearBodyColision->InitSpearBodyColision(this);
    enemyLayerInt = HighestLayer(enemyLayer);
}

void SpearBehaviour::Shoot(Vector3 direction) {
    if (body) {
        body->AddForce({direction.x, direction.y}, ForceMode2D::Impulse);
        // A throw to the right turns at -1, clockwise, and one to the left at +1.
        body->SetAngularVelocity(-Mathf::Sign(direction.x));
    }
    // Starts the step measurement here, so the first Update does not see a jump from an old
    // position.
    lastPosition = transform()->position();
    isShoot = true;
}

void SpearBehaviour::ShootOnPath(const std::vector<Vector3>& path, float moveSpeed) {
    movePath = path;
    path_ = SmoothPath(path);
    moveOnPathSpeed = moveSpeed;
    lastPosition = transform()->position();
    // Physics must not move the body while the path places it.
    if (body) body->SetIsKinematic(true);
    isShoot = true;
    isPathMove = true;
}

void SpearBehaviour::Update() {
    if (!isShoot) return;
    if (isPathMove && movePathTimer < 1) {
        // Progress runs from 0 to 1: at speed 20 each second adds 0.2, so the path takes 5
        // seconds.
        movePathTimer += Time::deltaTime() * moveOnPathSpeed * 0.01f;
        path_.Place(transform(), movePathTimer);
    }
    Vector3 position = transform()->position();
    // Old minus new, so it points backward. A step to the right gives (-1, 0) and 180 degrees,
    // which makes the head on local −x lead.
    moveDir = lastPosition - position;
    if (moveDir.x != 0 || moveDir.y != 0)
        transform()->SetEulerAngles({0, 0, std::atan2(moveDir.y, moveDir.x) * Mathf::Rad2Deg});
    lastPosition = position;
}

void SpearBehaviour::OnHeadEnter(Collider2D* other, Transform* head) {
    if (embedded_) return;
    GameObject* hit = other->gameObject();
    int layer = hit->layer();
    if (layer == enemyLayerInt) {
        if (auto* enemy = hit->GetComponent<StandardEnemy>()) enemy->OnSpearHit(spearBody.get());
        // The spear flies on after an enemy, even one without the StandardEnemy component.
        return;
    }
    if (layer == kIgnoredHeadLayer || layer == gameObject()->layer()) return;
    if (layer == GameData::ROPE_LAYER()) {
        Transform* parent = other->transform()->parent();
        if (Rope* rope = parent ? parent->GetComponent<Rope>() : nullptr)
            rope->CutRopeOnSegment(other->transform(), body.get());
    } else if (auto* crate = hit->GetComponent<DestructibleBox>()) {
        // Tested before the movable-prop layer, so a crate on that layer breaks instead of holding
        // the spear. The spear flies on.
        crate->DestroyBox();
        return;
    } else if (layer == GameData::PHYSICALOBJECT_LAYER()) {
        StickInto(hit);
    } else {
        Stop();
    }
    if (layer == GameData::DEFAULT_LAYER() && GroundHitEffectManager::instance() && head)
        GroundHitEffectManager::instance()->HitGround(head->position(),
                                                      transform()->eulerAngles().z - 90);
}

void SpearBehaviour::Stop() {
    // Keeps Update from turning a spear at rest. Unlike StickInto, embedded_ stays false here, so
    // the triggers still answer.
    isShoot = false;
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    }
}

// The spear becomes part of the prop: no body of its own, no triggers, no behaviour, and a
// collider on its first child so it still stands out of the prop.
void SpearBehaviour::StickInto(GameObject* prop) {
    embedded_ = true;
    isShoot = false;
    if (spearHeadColision) Object::Destroy(spearHeadColision->gameObject());
    if (spearBodyColision) Object::Destroy(spearBodyColision->gameObject());
    if (body) Object::Destroy(body.get());
    if (transform()->childCount() > 0) {
        Transform* first = transform()->GetChild(0);
        auto* outline = first->gameObject()->AddComponent<PolygonCollider2D>();
        // Half extents used when the child has no sprite. A sprite of 2 by 0.4 gives corners at ±1
        // and ±0.2.
        Vector2 half{0.5f, 0.5f};
        if (auto* sprite = first->GetComponent<SpriteRenderer>()) half = sprite->size() * 0.5f;
        outline->SetPoints(
            {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    }
    transform()->SetParent(prop->transform(), true);
    // Removes this component only; the object stays as a child of the prop.
    Object::Destroy(this);
}

void SpearBehaviour::OnShaftEnter(Collider2D* other) {
    if (embedded_ || !spearBody) return;
    GameObject* hit = other->gameObject();
    if (hit->layer() != enemyLayerInt || hit->GetComponent<PiercedWithSpear>()) return;
    auto* bone = hit->GetComponent<RagdollBone>();
    Rigidbody2D* boneBody = other->attachedRigidbody();
    // Only a ragdoll hangs on the shaft; a living enemy is the head's business.
    if (!bone || !boneBody) return;
    Transform* root = bone->GetRootParent();
    GameObject* ragdoll = root ? root->gameObject() : hit;
    // The mark sits on the ragdoll's root, so touching a second bone of the same ragdoll adds no
    // second joint.
    if (ragdoll->GetComponent<PiercedWithSpear>()) return;
    ragdoll->AddComponent<PiercedWithSpear>();

    // Stays the anchor if no collider gives a valid distance; otherwise the point on the closest
    // shaft collider replaces it.
    Vector2 nearest = spearBody->position();
    float best = std::numeric_limits<float>::max();
    for (Collider2D* own : spearBody->attachedColliders()) {
        ColliderDistance2D d = Physics2D::Distance(own, other);
        if (d.isValid && d.distance < best) {
            best = d.distance;
            nearest = d.pointA;
        }
    }
    auto* joint = spearBody->gameObject()->AddComponent<DistanceJoint2D>();
    joint->SetAutoConfigureDistance(false);
    // A length of 0 draws the bone onto the anchor instead of keeping the gap it had at the hit.
    joint->SetDistance(0);
    // The anchor is given in the shaft body's local space, while the nearest point is in world
    // space.
    Vector3 local = spearBody->transform()->InverseTransformPoint({nearest.x, nearest.y, 0});
    joint->SetAnchor({local.x, local.y});
    joint->SetConnectedBody(boneBody);
}

void SpearBehaviour::Reflect(TypeBuilder<SpearBehaviour>& b) {
    // A loaded moveOnPathSpeed lasts only until ShootOnPath replaces it with its argument.
    b.Base<IBullet>()
        .Field("spearHeadColision", &SpearBehaviour::spearHeadColision)
        .Field("spearBodyColision", &SpearBehaviour::spearBodyColision)
        .Field("spearBody", &SpearBehaviour::spearBody)
        .Field("enemyLayer", &SpearBehaviour::enemyLayer)
        .Field("moveOnPathSpeed", &SpearBehaviour::moveOnPathSpeed);
}
