#pragma once
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "level/solutions/SteerTurn.h"

// One recorded shot: the aim the player's finger gives the hero, as an angle (degrees,
// counter-clockwise from the right) and a length in world units. The pointing input takes the
// direction only; the drag input also the length, up to its own limit; the missile's stick the
// angle as its first direction, the length as its deflection, and then the turns in order. A
// timed fight (the rock boss) also needs the moment: wait is the stage time let pass once the
// hero can aim, before the shot.
struct SolutionShot {
    float angle = 0;
    float length = 0;
    std::vector<SteerTurn> turns;  // missile only; files without turns steer straight
    float wait = 0;                // seconds; files without it shoot as soon as the hero can aim

    SolutionShot() = default;
    SolutionShot(float angle, float length, std::vector<SteerTurn> turns = {})
        : angle(angle), length(length), turns(std::move(turns)) {}

    bool operator==(const SolutionShot&) const = default;
    static void Reflect(TypeBuilder<SolutionShot>& b);
};
