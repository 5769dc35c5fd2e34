#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Action.h"

// On the animated object: relays the shoot animation's events to whoever listens.
class EnemyAnimationsEvents : public MonoBehaviour {
public:
    Action<> onShootAnimationEnd;
    Action<> onStartShootAnimationEvent;

    void ListenOnShootAnimationEnd(Delegate<> listener);
    void ListenOnStartShootAnimationEvent(Delegate<> listener);

    // Animation events of the shoot animation.
    void OnShootAnimationEnd();
    void OnStartShootAnimationEvent();

    static void Reflect(TypeBuilder<EnemyAnimationsEvents>& b);
};
