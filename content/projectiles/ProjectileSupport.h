#pragma once
#include "engine/core/MathTypes.h"

class Camera;

// What the hero's flying objects share.
class ProjectileSupport {
public:
    // Outside |x| <= h, |y| <= h / aspect around the world origin, h being the camera's
    // orthographic size: larger than the view in both directions on a portrait screen.
    static bool OutOfBox(Vector3 position, const Camera* camera);
    // The physics engine sent the body straight back: the velocity's direction is now exactly
    // opposite to the one before the step.
    static bool TurnedBack(Vector2 velocity, Vector2 before);
};
