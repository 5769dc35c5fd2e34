#pragma once
#include "engine/core/TypeRegistry.h"

// A swing of the missile's stick within one shot: after holding the stick where it was for
// `after` seconds, the finger swings it to `angle` (degrees, counter-clockwise from the right).
struct SteerTurn {
    float after = 0;
    float angle = 0;

    bool operator==(const SteerTurn&) const = default;
    static void Reflect(TypeBuilder<SteerTurn>& b);
};
