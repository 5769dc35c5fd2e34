/*
 * Moves a body by keeping one number, currentDistance, along the line between two world points
 * fixed in Awake, and placing the body at that fraction of the line each physics step.
 * moveDirection is both sign and speed factor: the turn's first callback scales it down, the
 * second resets it to full and picks the other end. waitForAnimation spans the turn, so one
 * approach asks for one turn.
 */
#include "content/enemies/RunnerEnemy.h"

#include <cmath>

#include "content/npc/NPCEntity.h"
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void RunnerEnemy::Awake() {
    EnemyController::Awake();
    // The sign is flipped: Forward (1) gives -1 and heads for distance 0, Backwards (-1) gives 1
    // and heads for runDistance; Stop gives 0 and no movement.
    moveDirection = -static_cast<float>(static_cast<int>(startMoveDirection));
    leftMaxPos = transform()->position();
    rightMaxPos = transform()->TransformPoint({runDistance, 0, 0});
    targetDistance = EndOf(moveDirection);
    // With runDistance 10 and startPercent 0.5 this is 5, so the first step puts the body at the
    // middle of the line.
    currentDistance = runDistance * startPercent;
    body = GetComponent<Rigidbody2D>();
    // Positions along the line are fractions of its length.
    if (!(runDistance > 0)) {
        Log::Error("RunnerEnemy on '" + name() + "' has a runDistance of " +
                   std::to_string(runDistance) + ": it stands still.");
        standStill_ = true;
    }
}

void RunnerEnemy::FixedUpdate() {
    if (standStill_ || !body || (entity && entity->IsDead())) return;
    body->MovePosition(leftMaxPos + (rightMaxPos - leftMaxPos) * (currentDistance / runDistance));
    currentDistance += moveDirection * Time::fixedDeltaTime() * runSpeed;
    if (!waitForAnimation && std::fabs(currentDistance - targetDistance) < stopAnimationDistance) {
        if (animator) animator->SetTrigger("TurnAround");
        waitForAnimation = true;
    }
}

void RunnerEnemy::StopAnimationCallback() {
    moveDirection *= stoppingSpeedMultiplier;
}

void RunnerEnemy::TurnAroundAnimationCallback() {
    // Only the sign survives the slowdown: -0.15 becomes 1 and 0.15 becomes -1. The result must be
    // exactly -1 or 1, since EndOf compares with -1.
    moveDirection = moveDirection < 0 ? 1.0f : -1.0f;
    if (graphicsObject) {
        Vector3 scale = graphicsObject->localScale();
        graphicsObject->SetLocalScale({-scale.x, scale.y, scale.z});
    }
    waitForAnimation = false;
    targetDistance = EndOf(moveDirection);
}

void RunnerEnemy::OnBulletHitEnemy(Collider2D* bulletCollider) {
    if (!entity || entity->IsDead() || !bulletCollider) return;
    entity->CreateRagdoll(bulletCollider->GetComponent<Rigidbody2D>());
    KillEnemy(DeathCause::Bullet);
}

void RunnerEnemy::Reflect(TypeBuilder<RunnerEnemy>& b) {
    b.Base<EnemyController>()
        .Field("runDistance", &RunnerEnemy::runDistance)
        .Field("startPercent", &RunnerEnemy::startPercent)
        .Field("stopAnimationDistance", &RunnerEnemy::stopAnimationDistance)
        .Field("runSpeed", &RunnerEnemy::runSpeed)
        .Field("stoppingSpeedMultiplier", &RunnerEnemy::stoppingSpeedMultiplier)
        .Field("startMoveDirection", &RunnerEnemy::startMoveDirection)
        .Field("graphicsObject", &RunnerEnemy::graphicsObject)
        .Field("animator", &RunnerEnemy::animator);
    b.Method("StopAnimationCallback", &RunnerEnemy::StopAnimationCallback)
        .Method("TurnAroundAnimationCallback", &RunnerEnemy::TurnAroundAnimationCallback)
        .Method("OnBulletHitEnemy", &RunnerEnemy::OnBulletHitEnemy);
}
