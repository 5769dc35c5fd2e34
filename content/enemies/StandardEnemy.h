#pragma once
#include "content/npc/EnemyController.h"

class Rigidbody2D;

// The ordinary enemy. Only the arquebus pellet's hit is declared so far.
class StandardEnemy : public EnemyController {
public:
    // The pellet's body and the share of its momentum the ragdoll receives.
    void OnBulletHit(Rigidbody2D* bulletBody, float transferEneregy);
};
