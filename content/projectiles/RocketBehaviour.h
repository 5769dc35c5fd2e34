#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/PerRun.h"

// The rocket. Declared here for its switch, which the level controllers clear at a level's
// start; the rocket itself comes with the launching weapons.
class RocketBehaviour : public MonoBehaviour {
public:
    // While set, rockets in flight are removed.
    static inline constinit PerRun<bool> DESTROY_ROCKETS{false};
};
