/*
 * Turns ragdoll announcements into queued throws. The global event fills the queue, Update spends
 * canThrow to start an animation, and that animation's two events do the rest: one takes the front
 * ragdoll and gives it to a new HealthPack, the other restores canThrow. The queue holds handles,
 * so a ragdoll can vanish while it waits; both readers drop such entries first.
 */
#include "content/enemies/MedicEnemy.h"

#include "content/enemies/HealthPack.h"
#include "content/npc/NPCEntity.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"

void MedicEnemy::Awake() {
    EnemyController::Awake();
    GameActions::OnRagdollCreated.Add(this, &MedicEnemy::OnRagdollCreated);
}

void MedicEnemy::OnDisable() {
    StopListening();
}

void MedicEnemy::StopListening() {
    GameActions::OnRagdollCreated.Remove(this, &MedicEnemy::OnRagdollCreated);
}

void MedicEnemy::OnRagdollCreated(Ragdoll2D* ragdoll) {
    if (ragdoll) reviveQueue.emplace_back(ragdoll);
}

// Stops at the first ragdoll still there; one gone further back stays until it reaches the front.
// With gone, A, gone, B the call leaves A, gone, B.
void MedicEnemy::SkipGone() {
    while (!reviveQueue.empty() && !reviveQueue.front()) reviveQueue.pop_front();
}

void MedicEnemy::Update() {
    SkipGone();
    if (!canThrow || reviveQueue.empty()) return;
    // Stays false until ThrowAnimationEnded, so later frames do not trigger the throw again.
    canThrow = false;
    if (animator) animator->SetTrigger("Throw");
}

void MedicEnemy::ThrowHealthPack() {
    if (entity && entity->IsDead()) return;
    // The front ragdoll may have gone since Update started the animation; with nothing left the
    // animation plays out without a pack.
    SkipGone();
    if (reviveQueue.empty()) return;
    Ragdoll2D* ragdoll = reviveQueue.front().get();
    // Taken off before the checks below, so a failed throw uses up its ragdoll and is not tried
    // again.
    reviveQueue.pop_front();
    if (!healthPackPrefab || !healthPackSpawnPoint) {
        Log::Error("MedicEnemy on '" + name() + "' has no health pack to throw.");
        return;
    }
    GameObject* go = Instantiate(healthPackPrefab, healthPackSpawnPoint->position(), 0);
    auto* pack = go ? go->GetComponent<HealthPack>() : nullptr;
    if (!pack) {
        Log::Error("MedicEnemy on '" + name() + "': its health pack template has no HealthPack.");
        if (go) Object::Destroy(go);
        return;
    }
    pack->Initialize(ragdoll);
}

void MedicEnemy::ThrowAnimationEnded() {
    if (entity && entity->IsDead()) return;
    canThrow = true;
}

void MedicEnemy::OnBulletHitEnemy(Collider2D* bulletCollider) {
    if (!entity || entity->IsDead() || !bulletCollider) return;
    entity->CreateRagdoll(bulletCollider->GetComponent<Rigidbody2D>());
    KillEnemy(DeathCause::Bullet);
}

void MedicEnemy::KillEnemy(DeathCause deathCause) {
    // Its controller stays on the corpse; it must not go on throwing from there.
    StopListening();
    reviveQueue.clear();
    canThrow = false;
    EnemyController::KillEnemy(deathCause);
}

void MedicEnemy::Reflect(TypeBuilder<MedicEnemy>& b) {
    b.Base<EnemyController>()
        .Field("animator", &MedicEnemy::animator)
        .Field("healthPackSpawnPoint", &MedicEnemy::healthPackSpawnPoint)
        .Field("healthPackPrefab", &MedicEnemy::healthPackPrefab)
        .Field("canThrow", &MedicEnemy::canThrow);
    b.Method("ThrowHealthPack", &MedicEnemy::ThrowHealthPack)
        .Method("ThrowAnimationEnded", &MedicEnemy::ThrowAnimationEnded)
        .Method("OnBulletHitEnemy", &MedicEnemy::OnBulletHitEnemy);
}
