/*
 * Carries the part of a shot common to enemy shooters. Start registers with the scheduler, Shoot
 * starts the animation, and its events call OnShootAction and then OnShootAnimationEnd, which
 * turns the bone back. SetRotation only records a turn; LateUpdate carries it out and rewrites the
 * bone's angle every frame while the shooter lives.
 */
#include "content/enemies/EnemyBaseShootingBehavior.h"

#include <cmath>

#include "content/enemies/EnemyAnimationsController.h"
#include "content/enemies/EnemyShootsManager.h"
#include "content/npc/NPCEntity.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "foundation/framework/Delegate.h"

void EnemyBaseShootingBehavior::Awake() {
    float bone = rotateBone ? rotateBone->eulerAngles().z : 0;
    // All three start at the bone's own angle, so LateUpdate holds that pose until a turn is asked
    // for.
    startRotation = targetRotation = keepRotation = bone;
}

void EnemyBaseShootingBehavior::Start() {
    npcEntity = GetComponentInChildren<NPCEntity>(true);
    animationsController = GetComponentInChildren<EnemyAnimationsController>(true);
    if (EnemyShootsManager* scheduler = EnemyShootsManager::instance.get())
        scheduler->RegisterEnemyShootingBehavior(this);
}

bool EnemyBaseShootingBehavior::IsDead() const {
    // A missing entity counts as dead, which covers a body removed at death.
    return !npcEntity || npcEntity->IsDead();
}

bool EnemyBaseShootingBehavior::Shoot() {
    if (IsDead()) return false;
    // Without animations the shooter still reports itself alive, but no shot action follows.
    if (!animationsController) return true;
    animationsController->PlayShootAnim(
        Delegate<>(this, &EnemyBaseShootingBehavior::OnShootAnimationEnd),
        Delegate<>(this, &EnemyBaseShootingBehavior::OnShootAction));
    return true;
}

void EnemyBaseShootingBehavior::OnShootAnimationEnd() {
    float angle = startRotation * Mathf::Deg2Rad;
    // Called for its timing; its mirror correction is undone below. A start of 30 on a mirrored
    // bone would become -150, so the target is set back to 30.
    SetRotation({std::cos(angle), std::sin(angle), 0}, kTurnBackSeconds);
    // The bone's start rotation is reached as is, whichever way the bone is mirrored.
    targetRotation = startRotation;
    if (animationsController) animationsController->PlayIdleAnim();
}

void EnemyBaseShootingBehavior::SetRotation(Vector3 direction, float rotateTime) {
    float angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
    // A mirrored bone already points the other way: for a direction of (-1, 0) the angle 180
    // becomes 0.
    if (rotateBone && rotateBone->lossyScale().x <= 0) angle -= 180;
    targetRotation = angle;
    rotationTargetTime = rotateTime;
    rotateLerp = 0;
    rotate = true;
}

Vector3 EnemyBaseShootingBehavior::Unit(Vector3 v) {
    float length = v.magnitude();
    return length > 0 ? v / length : Vector3{};
}

float EnemyBaseShootingBehavior::NlerpAngle(float from, float to, float t) {
    float a = from * Mathf::Deg2Rad * 0.5f;
    float b = to * Mathf::Deg2Rad * 0.5f;
    float w1 = std::cos(a), z1 = std::sin(a);
    float w2 = std::cos(b), z2 = std::sin(b);
    // Opposite signs describe the same rotation, so flipping one takes the shorter way. From 170
    // to -170 at t 0.5 this gives 180, not 0.
    if (w1 * w2 + z1 * z2 < 0) {
        w2 = -w2;
        z2 = -z2;
    }
    float w = w1 + (w2 - w1) * t;
    float z = z1 + (z2 - z1) * t;
    return 2 * std::atan2(z, w) * Mathf::Rad2Deg;
}

// After the animation has posed the bone, so the aim holds against it.
void EnemyBaseShootingBehavior::LateUpdate() {
    if (IsDead()) return;
    if (rotate) {
        // A turn time of zero or less finishes within this frame.
        rotateLerp += rotationTargetTime > 0 ? Time::deltaTime() / rotationTargetTime : 1;
        // Each step starts from the angle already reached, so the turn is not linear: from 0 to 90
        // in four equal frames it passes roughly 22, 56 and 82.
        keepRotation = NlerpAngle(keepRotation, targetRotation, std::min(rotateLerp, 1.0f));
        if (rotateLerp >= 1) rotate = false;
    }
    if (rotateBone) rotateBone->SetEulerAngles({0, 0, keepRotation});
}

Vector3 EnemyBaseShootingBehavior::HitPoint(const Transform* target) {
    Vector3 p = target->position();
    p.x += Random::Range(-kHitSpread, kHitSpread);
    return p;
}

GameObject* EnemyBaseShootingBehavior::SpawnProjectile() {
    // Null when the prefab or shoot point is not set, so callers must check the result.
    if (!bulletPrefab || !shootPoint) return nullptr;
    float angle = std::atan2(shootDir.y, shootDir.x) * Mathf::Rad2Deg;
    return Instantiate(bulletPrefab, shootPoint->position(), angle, transform()->parent());
}

void EnemyBaseShootingBehavior::PlayPrepareAnimation() {
    if (animationsController) animationsController->PlayPrepareToShootAnim();
}

void EnemyBaseShootingBehavior::Reflect(TypeBuilder<EnemyBaseShootingBehavior>& b) {
    b.Field("bulletPrefab", &EnemyBaseShootingBehavior::bulletPrefab)
        .Field("missSpreadValue", &EnemyBaseShootingBehavior::missSpreadValue)
        .Field("shootPoint", &EnemyBaseShootingBehavior::shootPoint)
        .Field("rotateBone", &EnemyBaseShootingBehavior::rotateBone);
    // OnShootAction is virtual, so a call by this name runs the subclass's override.
    b.Method("OnShootAction", &EnemyBaseShootingBehavior::OnShootAction)
        .Method("OnShootAnimationEnd", &EnemyBaseShootingBehavior::OnShootAnimationEnd);
}
