#pragma once
#include "engine/core/Core.h"

// Marks a ragdoll already skewered by a spear, so later spears pass it by.
class PiercedWithSpear : public MonoBehaviour {
public:
    static void Reflect(TypeBuilder<PiercedWithSpear>& b);
};
