#pragma once
#include "engine/core/MathTypes.h"

class IAimListener;

// An aiming input: it serves the listeners on its own object and any that register.
class IAimInput {
public:
    virtual ~IAimInput() = default;
    // Where the aim is anchored, in world space.
    virtual Vector3 AimPosition() const = 0;
    virtual void Register(IAimListener* listener) = 0;
    virtual void Unregister(IAimListener* listener) = 0;
};
