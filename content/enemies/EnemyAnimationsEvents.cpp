/*
 * Relays two moments of the shoot animation, its firing frame and its end, from the animated
 * object to listeners. EnemyAnimationsController subscribes to both in its Start.
 */
#include "content/enemies/EnemyAnimationsEvents.h"

#include "engine/data/Reflect.h"

void EnemyAnimationsEvents::ListenOnShootAnimationEnd(Delegate<> listener) {
    onShootAnimationEnd.Add(std::move(listener));
}

void EnemyAnimationsEvents::ListenOnStartShootAnimationEvent(Delegate<> listener) {
    onStartShootAnimationEvent.Add(std::move(listener));
}

void EnemyAnimationsEvents::OnShootAnimationEnd() {
    onShootAnimationEnd.Invoke();
}

void EnemyAnimationsEvents::OnStartShootAnimationEvent() {
    onStartShootAnimationEvent.Invoke();
}

void EnemyAnimationsEvents::Reflect(TypeBuilder<EnemyAnimationsEvents>& b) {
    // The animation's events find these methods by name, so the strings must match those events.
    b.Method("OnShootAnimationEnd", &EnemyAnimationsEvents::OnShootAnimationEnd)
        .Method("OnStartShootAnimationEvent", &EnemyAnimationsEvents::OnStartShootAnimationEvent);
}
