/*
 * Turns the death of an NPC body into the hostage-death event. A deadly collision reported by the
 * body raises it and destroys the object, while a bullet raises it and leaves the ragdoll in
 * place.
 */
#include "content/hostages/JudgeController.h"

#include "content/npc/NPCEntity.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"

void JudgeController::Awake() {
    entity = GetComponent<NPCEntity>();
    if (entity) {
        entity->OnDeadlyCollision.Add(this, &JudgeController::KillAndDestroyJudge);
    } else {
        Log::Error("JudgeController on '" + name() + "' has no NPCEntity: he cannot die.");
    }
}

void JudgeController::KillJudge() {
    GameActions::OnHostageDie.Rise();
}

void JudgeController::KillAndDestroyJudge(DeathCause) {
    KillJudge();
    Object::Destroy(gameObject());
}

void JudgeController::OnBulletHit(Collider2D* bulletCollider) {
    // CreateRagdoll below marks the body dead, so a second bullet does not raise the death again.
    if (!bulletCollider || !entity || entity->IsDead()) return;
    // The collider is still read on the next line, which relies on Destroy not deleting it at
    // once.
    Object::Destroy(bulletCollider->gameObject());
    entity->CreateRagdoll(bulletCollider->GetComponent<Rigidbody2D>());
    KillJudge();
    if (GameActions::OnJudgeHitWithBall) GameActions::OnJudgeHitWithBall();
}

void JudgeController::Reflect(TypeBuilder<JudgeController>& b) {
    b.Method("OnBulletHit", &JudgeController::OnBulletHit)
        .Method("KillJudge", &JudgeController::KillJudge);
}
