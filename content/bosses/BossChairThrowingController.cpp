/*
 * Swaps the base boss's fade between stages for a knockdown. KillEnemy in the base sets isHit and
 * calls NextStage, which starts a coroutine: the boss goes limp, waits, moves to its current stage
 * and gets a new body from the prefab. Until the coroutine clears isHit at its end, further hits
 * are ignored.
 */
#include "content/bosses/BossChairThrowingController.h"

#include "content/bosses/BossInput.h"
#include "content/enemies/EnemyAnimation.h"
#include "content/enemies/EnemySkin.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "level/hud/UI_BulletsList.h"

namespace {
// A descendant of root with that name, at any depth.
GameObject* FindDeep(Transform* root, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins.
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
        if (GameObject* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

void BossChairThrowingController::Awake() {
    EnemyController::Awake();
    ragdoll = GetComponent<Ragdoll2D>();
    // Find gets the bare name, so the body must be a direct child; ReplaceBody keeps to that by
    // parenting and renaming the new one.
    if (Transform* child = transform()->Find(BodyName)) body = child->gameObject();
    if (!body)
        Log::Error("BossChairThrowingController on '" + name() + "' has no child \"FennickBody\".");
}

void BossChairThrowingController::SetBulletList(UI_BulletsList* list) {
    bulletList = list;
    if (bulletList)
        bulletList->InitializeBulletSprites(static_cast<int>(stages.size()), 0, bulletSprites);
}

void BossChairThrowingController::NextStage() {
    StartCoroutine(KnockDownAndStandUp());
}

Routine BossChairThrowingController::KnockDownAndStandUp() {
    BossInput::Disable();
    // The IK, animator and animation stop before the ragdoll starts, so they do not pose the limbs
    // that physics now moves.
    if (ik) ik->SetActive(false);
    if (animator) animator->SetEnabled(false);
    if (enemyAnimation) enemyAnimation->SetEnabled(false);
    if (ragdoll) ragdoll->EnableRagdoll();
    co_await WaitForSeconds{KnockedDownTime};

    if (teleportParticle) teleportParticle->Play();
    if (bulletList) bulletList->MaxNormalBullets();
    // Uses currStage as it stands; nothing in this coroutine advances it.
    ActivateProperStage();
    // The ragdoll is switched off while the old body still exists, then ReplaceBody destroys that
    // body.
    if (ragdoll) ragdoll->DisableRagdoll();
    ReplaceBody();
    if (enemyAnimation) enemyAnimation->SetEnabled(true);
    co_await WaitForSeconds{StandUpTime};

    // Last, so that the boss cannot be hit again before the 0.2 s of standing up are over.
    isHit = false;
    BossInput::Enable();
}

void BossChairThrowingController::ReplaceBody() {
    if (!bodyPrefab) {
        Log::Error("BossChairThrowingController on '" + name() +
                   "' has no body template: it keeps its old body.");
        return;
    }
    // At once, so that neither the skin nor the ragdoll collects the old body's parts again.
    if (body) Object::DestroyImmediate(body.get());
    GameObject* fresh = Instantiate(bodyPrefab, transform());
    if (!fresh) return;
    // Gives the copy the name that Awake looks for, whatever the prefab is called.
    fresh->SetName(BodyName);
    body = fresh;
    // The old IK object and animator went with the old body, so both references are looked up
    // again. Skin, animation and ragdoll likewise collect their parts anew, once the new body is
    // in place.
    ik = FindDeep(fresh->transform(), IkName);
    if (enemySkin) enemySkin->InitializeSkinElements();
    if (enemyAnimation) enemyAnimation->Init();
    animator = fresh->GetComponentInChildren<Animator>();
    if (animator) animator->SetEnabled(true);
    if (ragdoll) ragdoll->Init();
}

void BossChairThrowingController::Reflect(TypeBuilder<BossChairThrowingController>& b) {
    b.Base<BossGorvaneController>();
    b.Field("bulletSprites", &BossChairThrowingController::bulletSprites)
        .Field("bodyPrefab", &BossChairThrowingController::bodyPrefab)
        .Field("bulletList", &BossChairThrowingController::bulletList)
        .Field("ragdoll", &BossChairThrowingController::ragdoll)
        .Field("body", &BossChairThrowingController::body);
    b.Method("SetBulletList", &BossChairThrowingController::SetBulletList);
}
