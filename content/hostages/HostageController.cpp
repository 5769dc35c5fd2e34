/*
 * Gives the hostage a speech bubble suited to its side and handles its death. A bullet arrives in
 * OnBulletHit, which makes the ragdoll itself, while a deadly collision arrives through the
 * entity's event; both end in KillHostage, which announces the death and plays the cry.
 * OnHostageKilled is not called from either path here; it is exposed through Reflect and takes the
 * living parts away.
 */
#include "content/hostages/HostageController.h"

#include "content/enemies/LiveParts.h"
#include "content/hostages/HostageBubble.h"
#include "content/npc/NPCEntity.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"

void HostageController::Awake() {
    targetScale = transform()->localScale();
    // A local x of exactly 0 counts as the left side. There the holder is mirrored, so a scale of
    // (1, 1, 1) becomes (-1, 1, 1) for the reversed prefab.
    if (transform()->localPosition().x > 0) {
        bubbleToInstantiate = bubblePrefab;
    } else {
        bubbleToInstantiate = bubblePrefab_Reversed;
        targetScale.x = -targetScale.x;
    }
    if (BubbleHolder) BubbleHolder->SetLocalScale(targetScale);

    entity = GetComponent<NPCEntity>();
    if (entity) {
        entity->OnDeadlyCollision.Add(this, &HostageController::KillAndDestroyHostage);
    } else {
        Log::Error("HostageController on '" + name() + "' has no NPCEntity: it cannot die.");
    }
}

void HostageController::Start() {
    // One bubble is enough: a hostage that finds an existing HostageBubble adds none.
    if (Object::FindObjectOfType<HostageBubble>()) return;
    if (!bubbleToInstantiate || !BubbleHolder) return;
    Instantiate(bubbleToInstantiate, BubbleHolder.get());
}

void HostageController::KillHostage() {
    // Raised before the sound checks, so a hostage without a cry is still reported.
    GameActions::OnHostageDie.Rise();
    if (!onDieAudio || !onDieAudio->clip) return;
    onDieAudio->Play();
    // The cry outlives the body's parts.
    onDieAudio->transform()->SetParent(nullptr, true);
    // Once detached, the sound object no longer goes with the hostage, so it is given the clip's
    // length to live.
    Object::Destroy(onDieAudio->gameObject(), onDieAudio->clip->length());
}

void HostageController::KillAndDestroyHostage(DeathCause) {
    KillHostage();
}

void HostageController::OnBulletHit(Collider2D* bulletCollider) {
    // The dead check keeps a further bullet from reporting the same death twice; that bullet is
    // not destroyed here.
    if (!bulletCollider || !entity || entity->IsDead()) return;
    Object::Destroy(bulletCollider->gameObject());
    entity->CreateRagdoll(bulletCollider->GetComponent<Rigidbody2D>());
    KillHostage();
    // The callback may be unset, hence the test. It follows bullet hits only, not deadly
    // collisions.
    if (GameActions::OnJudgeHitWithBall) GameActions::OnJudgeHitWithBall();
}

void HostageController::OnHostageKilled() {
    StripLiveParts(*this);
    if (auto* bubble = GetComponent<HostageBubble>()) bubble->HideBuble();
    // Removes just this component; the hostage's object stays.
    Object::Destroy(this);
}

void HostageController::Reflect(TypeBuilder<HostageController>& b) {
    b.Field("onDieAudio", &HostageController::onDieAudio)
        .Field("BubbleHolder", &HostageController::BubbleHolder)
        .Field("bubblePrefab", &HostageController::bubblePrefab)
        .Field("bubblePrefab_Reversed", &HostageController::bubblePrefab_Reversed);
    b.Method("OnBulletHit", &HostageController::OnBulletHit)
        .Method("KillHostage", &HostageController::KillHostage)
        .Method("OnHostageKilled", &HostageController::OnHostageKilled);
}
