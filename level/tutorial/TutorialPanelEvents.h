#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Subject.h"

// Relays the animation events at the ends of a tutorial panel's entrance and exit.
class TutorialPanelEvents : public MonoBehaviour {
public:
    Observable::Subject<> onPanelSpawnEnd;
    Observable::Subject<> onPanelDespawnEnd;

    void EventOnPanelSpawnEnd();
    void EventOnPanelDespawnEnd();

    static void Reflect(TypeBuilder<TutorialPanelEvents>& b);
};
