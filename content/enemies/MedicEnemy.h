#pragma once
#include <deque>
#include <memory>

#include "content/npc/EnemyController.h"

class Animator;
class Collider2D;
class Prefab;
class Ragdoll2D;

// Throws a health pack at every new ragdoll, in the order they appeared, one throw at a time:
// the throw animation's events release the pack and end the throw. A dead medic throws no more.
class MedicEnemy : public EnemyController {
public:
    Ref<Animator> animator;
    Ref<Transform> healthPackSpawnPoint;
    std::shared_ptr<Prefab> healthPackPrefab;
    std::deque<Ref<Ragdoll2D>> reviveQueue;
    bool canThrow = true;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void KillEnemy(DeathCause deathCause) override;

    // Animation events of the throw.
    void ThrowHealthPack();
    void ThrowAnimationEnded();
    void OnBulletHitEnemy(Collider2D* bulletCollider);

    static void Reflect(TypeBuilder<MedicEnemy>& b);

private:
    void OnRagdollCreated(Ragdoll2D* ragdoll);
    void StopListening();
    // Drops ragdolls that are gone from the front of the queue.
    void SkipGone();
};
