#pragma once
#include "engine/core/PerRun.h"

// The rocket, which nothing launches. Only the switch the level controller clears at every level
// start stands so far; the rocket itself is still to come.
class RocketBehaviour {
public:
    static inline constinit PerRun<bool> DESTROY_ROCKETS{false};
};
