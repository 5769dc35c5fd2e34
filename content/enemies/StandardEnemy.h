#pragma once
#include "content/npc/EnemyController.h"

class Collider2D;
class EnemyWeapon;
class Rigidbody2D;
class VisualsSetter;

// The ordinary enemy: killed by a bullet, an arquebus pellet or a spear head. At death it shows
// its wounded look, drops its weapon and strips its live parts, so that only the ragdoll lives
// on.
class StandardEnemy : public EnemyController {
public:
    Ref<VisualsSetter> visualsSetter;  // both found at the first frame; either may be missing
    Ref<EnemyWeapon> enemyWeapon;

    void Start() override;
    void KillEnemy(DeathCause deathCause) override;

    // Wired to the bullet trigger; the staged bosses override it.
    virtual void OnBulletHitEnemy(Collider2D* bulletCollider);
    // The arquebus pellet's body and the share of its momentum every bone receives.
    void OnBulletHit(Rigidbody2D* bulletBody, float transferEneregy);
    // The spear head.
    void OnSpearHit(Rigidbody2D* spearBody);

    static void Reflect(TypeBuilder<StandardEnemy>& b);
};
