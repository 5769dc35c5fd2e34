#include "content/enemies/EnemyShootsManager.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void EnemyShootsManager::Awake() {
    instance = this;
}

void EnemyShootsManager::SetTargetForEnemys(Transform* target, Collider2D* collider) {
    shootTarget = target;
    targetCollider = collider;
}

void EnemyShootsManager::Reflect(TypeBuilder<EnemyShootsManager>& b) {
    b.Field("shootTarget", &EnemyShootsManager::shootTarget);
}
