/*
 * Turns three kinds of hit into one death: each handler ignores a body already dead, has the
 * entity make a ragdoll from the projectile's body, then calls KillEnemy. KillEnemy ends by
 * destroying this component, so it comes after the steps that need the living enemy.
 */
#include "content/enemies/StandardEnemy.h"

#include "content/effects/VisualsSetter.h"
#include "content/enemies/EnemyWeapon.h"
#include "content/enemies/LiveParts.h"
#include "content/npc/NPCEntity.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frontend/achievements/EnemiesShotWithOneBullet.h"

namespace {
void CountOneBulletKill(GameObject* projectile) {
    if (!projectile) return;
    if (auto* counter = projectile->GetComponent<EnemiesShotWithOneBullet>())
        counter->EnemyKilled();
}
}  // namespace

void StandardEnemy::Start() {
    EnemyController::Start();
    visualsSetter = GetComponent<VisualsSetter>();
    enemyWeapon = GetComponentInChildren<EnemyWeapon>();
}

void StandardEnemy::OnBulletHitEnemy(Collider2D* bulletCollider) {
    if (!entity || entity->IsDead() || !bulletCollider) return;
    entity->CreateRagdoll(bulletCollider->GetComponent<Rigidbody2D>());
    KillEnemy(DeathCause::Bullet);
    CountOneBulletKill(bulletCollider->gameObject());
}

void StandardEnemy::OnBulletHit(Rigidbody2D* bulletBody, float transferEneregy) {
    if (!entity || entity->IsDead() || !bulletBody) return;
    // The impulse is momentum times the share: velocity (20, 0), mass 0.5 and share 0.2 give (2,
    // 0). Without a ragdoll there is nothing to push, but the enemy still dies.
    if (Ragdoll2D* ragdoll = entity->CreateRagdoll(bulletBody)) {
        ragdoll->AddForce(bulletBody->velocity() * bulletBody->mass() * transferEneregy,
                          ForceMode2D::Impulse);
    }
    KillEnemy(DeathCause::Bullet);
    CountOneBulletKill(bulletBody->gameObject());
}

// A spear kill carries the bullet's death cause but is not passed to the one-bullet counter.
void StandardEnemy::OnSpearHit(Rigidbody2D* spearBody) {
    if (!entity || entity->IsDead() || !spearBody) return;
    entity->CreateRagdoll(spearBody);
    KillEnemy(DeathCause::Bullet);
}

void StandardEnemy::KillEnemy(DeathCause deathCause) {
    if (visualsSetter) visualsSetter->DisplayWoundedVisuals();
    if (enemyWeapon) enemyWeapon->DropWeapon();
    // The base kill runs before StripLiveParts, which destroys the entity and the animator.
    EnemyController::KillEnemy(deathCause);

    if (auto* first = GetComponent<Collider2D>()) first->SetEnabled(false);
    StripLiveParts(*this);
    Object::Destroy(this);
}

void StandardEnemy::Reflect(TypeBuilder<StandardEnemy>& b) {
    b.Base<EnemyController>();
    b.Method("OnBulletHitEnemy", &StandardEnemy::OnBulletHitEnemy);
}
