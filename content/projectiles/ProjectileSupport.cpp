/*
 * Stateless tests on a flying object's position and velocity.
 */
#include "content/projectiles/ProjectileSupport.h"

#include <cmath>

#include "engine/render/Camera.h"

bool ProjectileSupport::OutOfBox(Vector3 position, const Camera* camera) {
    if (!camera) return false;
    float h = camera->orthographicSize();
    float r = camera->aspect();
    // With h = 5 and r = 0.5 the limits are 5 across and 10 up.
    return std::fabs(position.x) > h || std::fabs(position.y) > h / r;
}

bool ProjectileSupport::TurnedBack(Vector2 velocity, Vector2 before) {
    return (velocity.normalized() + before.normalized()).magnitude() < 0.00001f;
}
