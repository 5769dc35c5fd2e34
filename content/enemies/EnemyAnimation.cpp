/*
 * Drives an enemy's reactions to the hero's aim and to a lost level. Start finds the animator and
 * hero and registers with the hero's input, whose aim updates then switch the scared animation on
 * or off. The lost-level event is subscribed separately, in OnEnable.
 */
#include "content/enemies/EnemyAnimation.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "foundation/events/GameActions.h"
#include "level/hero/IThrowIndicator.h"
#include "level/hero/Luchador.h"
#include "level/input/IAimInput.h"

void EnemyAnimation::OnEnable() {
    GameActions::OnLevelUnfinished.Add(this, &EnemyAnimation::PlayAnimationOnLose);
}

void EnemyAnimation::OnDisable() {
    GameActions::OnLevelUnfinished.Remove(this, &EnemyAnimation::PlayAnimationOnLose);
    // The input holds this listener from Init on, so it is taken off when the component is
    // disabled.
    if (luchador && luchador->Input()) luchador->Input()->Unregister(this);
}

void EnemyAnimation::Start() {
    Init();
}

void EnemyAnimation::Init() {
    animator = GetComponentInChildren<Animator>();
    luchador = Object::FindObjectOfType<Luchador>();
    if (luchador && luchador->Input()) luchador->Input()->Register(this);
}

void EnemyAnimation::PlayAnimationOnLose() {
    if (animator) animator->SetTrigger(ON_LOSE_TRIGGER);
}

void EnemyAnimation::OnAimBegin(Vector3) {}

void EnemyAnimation::OnAimUpdate(Vector3 aim) {
    if (!animator || !luchador) return;
    // The head is taken as one unit along the enemy's own up direction.
    Vector3 head = transform()->position() + Vector3(transform()->up());
    bool scared = false;
    // A throw indicator decides alone when there is one; the angle test serves only heroes without
    // it.
    if (IThrowIndicator* indicator = luchador->ThrowIndicator()) {
        scared = indicator->IsOverlapping(head);
    } else if (IAimInput* input = luchador->Input()) {
        Vector3 from = input->AimPosition();
        Vector2 toHead = Vector2{head.x - from.x, head.y - from.y}.normalized();
        Vector2 along = Vector2{aim.x, aim.y}.normalized();
        // With the default 0.05 the cosine must exceed 0.95, so an aim within about 18 degrees of
        // the head scares.
        scared = std::fabs(1 - Vector2::Dot(toHead, along)) < scareOffset;
    }
    if (scared) animator->SetInteger(AIMING_INDEX, Random::Range(0, scareAnimationAmount));
    animator->SetBool(AIMING_BOOL, scared);
}

void EnemyAnimation::OnAimEnd(Vector3) {
    if (animator) animator->SetBool(AIMING_BOOL, false);
}

void EnemyAnimation::Reflect(TypeBuilder<EnemyAnimation>& b) {
    b.Field("scareOffset", &EnemyAnimation::scareOffset)
        .Field("scareAnimationAmount", &EnemyAnimation::scareAnimationAmount);
    b.Method("Init", &EnemyAnimation::Init)
        .Method("PlayAnimationOnLose", &EnemyAnimation::PlayAnimationOnLose);
}
