#pragma once
#include "engine/core/MathTypes.h"

// What the gun heroes make of an aim.
class ShotAim {
public:
    // An aim this short launches nothing: a bullet at that speed would hang in the air, never
    // touching anything or leaving, and the level would wait for it for ever.
    static bool IsZero(Vector3 aim) { return aim.x * aim.x + aim.y * aim.y < 1e-8f; }
};
