#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// Relays two animation events to events wired in the content.
class AnimationEvents : public MonoBehaviour {
public:
    ContentEvent<> motoroEvent;
    ContentEvent<> secondMotoroEvent;

    void InvokeEvent() { motoroEvent.Invoke(); }
    void InvokeSecondEvent() { secondMotoroEvent.Invoke(); }

    static void Reflect(TypeBuilder<AnimationEvents>& b);
};
