#pragma once
#include "engine/core/Core.h"

// Lets an on-screen button act as the device's back button.
class BackActionCaller : public MonoBehaviour {
public:
    void CallBackAction();

    static void Reflect(TypeBuilder<BackActionCaller>& t);
};
