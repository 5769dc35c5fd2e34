#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// What a spike strip's danger box calls on a body in it, every physics step.
class SpikesEffector : public MonoBehaviour {
public:
    ContentEvent<> onSpikeEnter;

    void OnSpikeEnter();

    static void Reflect(TypeBuilder<SpikesEffector>& b);
};
