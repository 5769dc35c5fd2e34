#pragma once
#include "foundation/framework/PerRun.h"

// The hero's grenade. Only the live counter the level controller waits on stands so far; the
// grenade itself is still to come.
class GrenadeBehaviour {
public:
    // Grenades alive in the scene.
    static inline constinit PerRun<int> GRENADES_EXISTS{0};
};
