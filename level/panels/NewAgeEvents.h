#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Subject.h"

// Relays the new-age panel's animation event at the end of its entrance.
class NewAgeEvents : public MonoBehaviour {
public:
    Observable::Subject<> onPanelSpawnEnd;

    void EventOnPanelSpawnEnd();

    static void Reflect(TypeBuilder<NewAgeEvents>& b);
};
