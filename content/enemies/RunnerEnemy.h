#pragma once
#include "content/enemies/WalkerMoveDirection.h"
#include "content/npc/EnemyController.h"

class Animator;
class Collider2D;
class Rigidbody2D;

// Runs to and fro along a line of runDistance local x units from where it stands. Near an end
// it asks its animator to turn; the turn animation slows it (StopAnimationCallback) and then
// sends it back at full speed (TurnAroundAnimationCallback). It stops running once its body is
// a ragdoll.
class RunnerEnemy : public EnemyController {
public:
    float runDistance = 0;
    float startPercent = 0;
    float stopAnimationDistance = 0;
    float runSpeed = 1.75f;
    float stoppingSpeedMultiplier = 0.15f;
    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    Ref<Transform> graphicsObject;
    Ref<Animator> animator;

    float moveDirection = 0;
    float currentDistance = 0;
    float targetDistance = 0;
    bool waitForAnimation = false;
    Vector2 leftMaxPos;
    Vector2 rightMaxPos;
    Ref<Rigidbody2D> body;

    void Awake() override;
    void FixedUpdate() override;

    // Animation events of the turn.
    void StopAnimationCallback();
    void TurnAroundAnimationCallback();
    void OnBulletHitEnemy(Collider2D* bulletCollider);

    static void Reflect(TypeBuilder<RunnerEnemy>& b);

private:
    float EndOf(float direction) const { return direction == -1 ? 0 : runDistance; }

    bool standStill_ = false;
};
