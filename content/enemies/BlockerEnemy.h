#pragma once
#include "content/npc/EnemyController.h"

class Animator;
class Collider2D;

// Catches the bullets that reach it and is not harmed by them.
class BlockerEnemy : public EnemyController {
public:
    Ref<Animator> animator;

    // Turns to face the bullet, catches it and destroys it.
    void OnBulletHit(Collider2D* bulletCollider);

    static void Reflect(TypeBuilder<BlockerEnemy>& b);
};
