#pragma once
#include "engine/core/TypeRegistry.h"

// One recorded shot: the aim the player's finger gives the hero, as an angle (degrees,
// counter-clockwise from the right) and a length in world units. The pointing input takes the
// direction only; the drag input also the length, up to its own limit.
struct SolutionShot {
    float angle = 0;
    float length = 0;

    bool operator==(const SolutionShot&) const = default;
    static void Reflect(TypeBuilder<SolutionShot>& b);
};
