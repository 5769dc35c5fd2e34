#pragma once
#include "engine/core/Core.h"

// The hostages tutorial popup: it pops up half a second after it appears.
class HostagesTutorialController : public MonoBehaviour {
public:
    void Start() override;

    static void Reflect(TypeBuilder<HostagesTutorialController>& b);
};
