#pragma once
#include "engine/core/Core.h"

class Collider2D;

// The level's scheduler of enemy shots; the hero with hit points makes himself its target.
class EnemyShootsManager : public MonoBehaviour {
public:
    static inline Ref<EnemyShootsManager> instance;

    Ref<Transform> shootTarget;
    Ref<Collider2D> targetCollider;

    void Awake() override;
    void SetTargetForEnemys(Transform* target, Collider2D* collider);

    static void Reflect(TypeBuilder<EnemyShootsManager>& b);
};
