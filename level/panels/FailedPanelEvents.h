#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Subject.h"

// Relays the lose panel's animation event at the end of its entrance.
class FailedPanelEvents : public MonoBehaviour {
public:
    Observable::Subject<> onPanelSpawnEnd;

    void EventOnPanelSpawnEnd();

    static void Reflect(TypeBuilder<FailedPanelEvents>& b);
};
