#pragma once
#include <cmath>

#include "engine/core/MathTypes.h"

class Vector2Extension {
public:
    static Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
    static Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0}; }
    // The direction's angle in degrees, counter-clockwise from the x axis.
    static float GetRotation(Vector2 v) { return std::atan2(v.y, v.x) * 57.29578f; }
};
