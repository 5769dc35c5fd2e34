#pragma once
#include "engine/core/Core.h"

class Collider2D;

// Base of the enemy shooters. Both steps answer false once the shooter's body is dead.
class EnemyBaseShootingBehavior : public MonoBehaviour {
public:
    virtual bool Shoot() = 0;
    virtual bool PrepareToShoot(Transform* target, Collider2D* targetCollider, bool isMiss,
                                float prepareTime) = 0;
};
