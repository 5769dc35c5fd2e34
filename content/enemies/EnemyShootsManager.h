#pragma once
#include <vector>

#include "engine/core/Core.h"

class Collider2D;
class EnemyBaseShootingBehavior;

// The level's scheduler of enemy shots. Once the hero makes himself the target, one shooter at a
// time prepares and, enemyPrepareTime later, fires, every enemyMoveFrequencyTime seconds, in
// registration order. The first firstMissShootsCount preparations aim to miss, then every
// hitTargetFrequency-th one aims at the hero. Shooters found dead at their turn are dropped.
class EnemyShootsManager : public MonoBehaviour {
public:
    static inline Ref<EnemyShootsManager> instance;
    static constexpr float kTimerSlack = 1e-4f;

    float enemyMoveFrequencyTime = 3;
    float enemyPrepareTime = 1.2f;
    int firstMissShootsCount = 3;
    int hitTargetFrequency = 3;
    float enemyMoveTimer = 0;
    int actualPrepareEnemyIndex = 0;
    int actualShootEnemyIndex = 0;
    Ref<Transform> shootTarget;
    Ref<Collider2D> targetCollider;
    std::vector<Ref<EnemyBaseShootingBehavior>> enemys;
    int shootsCount = 0;
    bool canPrepareNext = true;

    void Awake() override;
    void Update() override;

    void RegisterEnemyShootingBehavior(EnemyBaseShootingBehavior* shooter);
    void SetTargetForEnemys(Transform* target, Collider2D* collider);
    bool CheckIsMissShoot() const;

    static void Reflect(TypeBuilder<EnemyShootsManager>& b);

private:
    void ShootNext();
    void PrepareNext();
    // Past the end goes back to the first; no shooter left leaves it at 0.
    int Advance(int index) const;
};
