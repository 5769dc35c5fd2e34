/*
 * Runs a field through a repeating cycle: an optional first delay, a charge, a time switched on,
 * then off and charging again. FixedUpdate advances the cycle, with fillAmount as its state: below
 * 1 the field charges, at 1 it is on and its collider works. The visible height follows separately
 * through currentSize, which the Resize coroutine moves between 0 and 1 and passes to
 * GravityFieldAnimation.
 */
#include "content/props/GravityFieldBehaviour.h"

#include "content/props/GravityFieldAnimation.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void GravityFieldBehaviour::Awake() {
    if (!gravityFieldAnimation)
        gravityFieldAnimation = GetComponentInChildren<GravityFieldAnimation>(true);
    isDelay = _delayTime > 0;
    visibleTime = _enableTime;
    if (visibleOnStart) {
        fillAmount = 1;
        currentSize = 1;
        if (gravityFieldAnimation) {
            gravityFieldAnimation->UpdateSize(size);
            gravityFieldAnimation->StartParticles();
        }
    } else {
        fillAmount = 0;
        currentSize = 0;
        if (gravityFieldAnimation) {
            gravityFieldAnimation->UpdateSize(0);
            gravityFieldAnimation->StopParticles();
        }
    }
    if (enableOnStart) gravityFieldEnabled = true;
    // A field visible from the start still has its collider off while it is disabled or waiting
    // out the delay.
    if (_collider) _collider->SetEnabled(gravityFieldEnabled && !isDelay && fillAmount >= 1);
}

void GravityFieldBehaviour::FixedUpdate() {
    if (!gravityFieldEnabled) return;
    const float dt = Time::fixedDeltaTime();
    if (isDelay) {
        if (delayCounter < _delayTime)
            delayCounter += dt;
        else
            isDelay = false;
        // The step that ends the delay also returns, so charging or the on time begins one step
        // later.
        return;
    }
    if (fillAmount < 1) {
        // At a fill time of 2 and a step of 0.02, each step adds 0.01. A fill time of 0 or less
        // charges in a single step, which also avoids dividing by zero.
        fillAmount = _fillTime > 0 ? Mathf::Clamp01(fillAmount + dt / _fillTime) : 1.0f;
        if (fillAmount == 1) {
            visibleTime = _enableTime;
            if (gravityFieldAnimation) gravityFieldAnimation->StartParticles();
        }
    } else {
        visibleTime -= dt;
        if (visibleTime <= 0) SwitchOff();
    }
    if (_collider) _collider->SetEnabled(fillAmount == 1);
    // Checked at each step, so a field that recharges before its barrier has finished shrinking
    // starts to grow once currentSize reaches 0.
    if (fillAmount == 1 && currentSize == 0) StartResize(1);
}

void GravityFieldBehaviour::DisableGravityField() {
    gravityFieldEnabled = false;
    // FixedUpdate returns early from now on, so the collider and particles have to be switched off
    // here.
    SwitchOff();
}

void GravityFieldBehaviour::SwitchOff() {
    fillAmount = 0;
    if (_collider) _collider->SetEnabled(false);
    if (gravityFieldAnimation) gravityFieldAnimation->StopParticles();
    if (currentSize >= 1) StartResize(-1);
}

void GravityFieldBehaviour::StartResize(float sign) {
    // Stopping the previous resize keeps two coroutines from pulling currentSize in opposite
    // directions.
    StopCoroutine(resizing_);
    resizing_ = StartCoroutine(Resize(sign));
}

Routine GravityFieldBehaviour::Resize(float sign) {
    while (sign > 0 ? currentSize < 1 : currentSize > 0) {
        // Growing from 0 takes seven steps: 0.15 up to 0.9, then 1.05 clamped to 1. The clamp
        // matters, since other methods test for exactly 0 and for at least 1.
        currentSize = Mathf::Clamp01(currentSize + 0.15f * sign);
        if (gravityFieldAnimation) gravityFieldAnimation->UpdateSize(currentSize * size);
        co_await WaitForFixedUpdate{};
    }
}

void GravityFieldBehaviour::Reflect(TypeBuilder<GravityFieldBehaviour>& b) {
    b.Field("_collider", &GravityFieldBehaviour::_collider)
        .Field("enableOnStart", &GravityFieldBehaviour::enableOnStart)
        .Field("visibleOnStart", &GravityFieldBehaviour::visibleOnStart)
        .Field("gravityFieldEnabled", &GravityFieldBehaviour::gravityFieldEnabled)
        .Field("_enableTime", &GravityFieldBehaviour::_enableTime)
        .Field("_fillTime", &GravityFieldBehaviour::_fillTime)
        .Field("_delayTime", &GravityFieldBehaviour::_delayTime)
        .Field("size", &GravityFieldBehaviour::size)
        .Field("gravityFieldAnimation", &GravityFieldBehaviour::gravityFieldAnimation)
        .Method("EnableGravityField", &GravityFieldBehaviour::EnableGravityField)
        .Method("DisableGravityField", &GravityFieldBehaviour::DisableGravityField);
}
