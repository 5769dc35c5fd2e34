/*
 * Fixes the line of fire while preparing and uses it unchanged when firing, so a target that moves
 * in between is not followed. For a miss, points are laid out beyond the collider's corners and
 * one with a free line from the gun is picked. PrepareToShoot has to run before OnShootAction,
 * since it is what sets shootDir here.
 */
#include "content/enemies/EnemyLinearShootingBehavior.h"

#include <algorithm>
#include <cmath>

#include "content/projectiles/IBullet.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

bool EnemyLinearShootingBehavior::PrepareToShoot(Transform* target, Collider2D* collider,
                                                 bool isMiss, float prepareTime) {
    if (IsDead()) return false;
    if (!target) return true;
    if (flipPoint) {
        Vector3 scale = flipPoint->localScale();
        // The absolute value makes the facing independent of the previous flip: a scale of -1.5
        // becomes 1.5 for a target on the right. Flipping comes before shootPivot is read, because
        // a pivot under flipPoint moves with it.
        float x = std::fabs(scale.x);
        scale.x = transform()->position().x < target->position().x ? x : -x;
        flipPoint->SetLocalScale(scale);
    }
    Vector3 point = HitPoint(target);
    // A miss needs the collider's corners; without a collider the shot goes to the hit point even
    // when isMiss is set.
    if (isMiss && collider) {
        ComputeSpreadPoints(collider);
        point = PickMissPoint();
    }
    myTargetPosition = point;
    Vector3 from = shootPivot ? shootPivot->position() : transform()->position();
    shootDir = Unit(point - from);
    SetRotation(shootDir, prepareTime);
    PlayPrepareAnimation();
    return true;
}

void EnemyLinearShootingBehavior::ComputeSpreadPoints(Collider2D* collider) {
    targetCollider = collider;
    Vector3 at = collider->transform()->position();
    Vector2 offset = collider->offset();
    Vector3 c{at.x + offset.x, at.y + offset.y, at.z};
    Vector3 half = collider->bounds().size * 0.5f;
    targetColliderPoints = {c + Vector3{half.x, half.y, 0}, c + Vector3{-half.x, half.y, 0},
                            c + Vector3{half.x, -half.y, 0}, c + Vector3{-half.x, -half.y, 0}};
    for (size_t i = 0; i < 4; ++i) {
        Vector3 corner = targetColliderPoints[i];
        // The inner max keeps the range in order: a missSpreadValue of 0.2 gives exactly 0.4. With
        // a corner at (0.3, 0.4) from the middle and r 0.5, the miss point lies at (0.6, 0.8) from
        // it.
        float r = Random::Range(kMinMissDistance, std::max(kMinMissDistance, missSpreadValue));
        missSpreadPoints[i] = corner + Unit(corner - c) * r;
    }
}

Vector3 EnemyLinearShootingBehavior::PickMissPoint() const {
    // The side rule counts only when exactly one flag is set; both on or both off allow all four
    // corners. Height is compared with the target's transform, not with the collider's offset
    // middle.
    bool onlyOneSide = focusOnTop != focusOnBot;
    float middle = targetCollider ? targetCollider->transform()->position().y : 0;
    Vector3 from = shootPivot ? shootPivot->position() : transform()->position();
    int start = Random::Range(0, 4);
    for (int k = 0; k < 4; ++k) {
        // Wraps round so that each point is tried once: a start of 2 gives 2, 3, 0, 1.
        const Vector3& p = missSpreadPoints[(start + k) % 4];
        if (onlyOneSide && focusOnTop && p.y < middle) continue;
        if (onlyOneSide && focusOnBot && p.y > middle) continue;
        Vector2 toward = Vector2{p.x - from.x, p.y - from.y}.normalized();
        // The ray has a fixed length of 20 and does not stop at the point, so something in
        // hitLayerMask behind the point rules it out too.
        if (!Physics2D::Raycast({from.x, from.y}, toward, kMissRayLength, hitLayerMask)) return p;
    }
    return {};
}

void EnemyLinearShootingBehavior::OnShootAction() {
    if (GameObject* shot = SpawnProjectile()) {
        if (auto* bullet = shot->GetComponent<IBullet>()) bullet->Shoot(shootDir);
    }
    // The flash does not depend on the projectile: it appears even if none was spawned, and is
    // removed after one second.
    if (muzzleFlashPrefab && muzzleFlashPosition) {
        if (GameObject* flash = Instantiate(muzzleFlashPrefab, muzzleFlashPosition->position(),
                                            muzzleFlashPosition->eulerAngles().z))
            Object::Destroy(flash, 1);
    }
}

void EnemyLinearShootingBehavior::Reflect(TypeBuilder<EnemyLinearShootingBehavior>& b) {
    b.Base<EnemyBaseShootingBehavior>()
        .Field("focusOnTop", &EnemyLinearShootingBehavior::focusOnTop)
        .Field("focusOnBot", &EnemyLinearShootingBehavior::focusOnBot)
        .Field("hitLayerMask", &EnemyLinearShootingBehavior::hitLayerMask)
        .Field("muzzleFlashPrefab", &EnemyLinearShootingBehavior::muzzleFlashPrefab)
        .Field("muzzleFlashPosition", &EnemyLinearShootingBehavior::muzzleFlashPosition)
        .Field("flipPoint", &EnemyLinearShootingBehavior::flipPoint)
        .Field("shootPivot", &EnemyLinearShootingBehavior::shootPivot);
}
