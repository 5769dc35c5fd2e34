/*
 * Sets the object's angle from its body's velocity on each Update, and leaves it alone without a
 * body.
 */
#include "content/projectiles/RocketProjectileLookAtController.h"

#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

void RocketProjectileLookAtController::Awake() {
    rigidBody = GetComponent<Rigidbody2D>();
}

void RocketProjectileLookAtController::Update() {
    if (!rigidBody) return;
    Vector2 v = rigidBody->velocity();
    // At rest the last angle stays. Flying along (0, 1) gives 180 degrees.
    if (v.x == 0 && v.y == 0) return;
    // Up along −v: (−sin a, cos a) = −v̂.
    transform()->SetEulerAngles({0, 0, std::atan2(v.x, -v.y) * Mathf::Rad2Deg});
}

void RocketProjectileLookAtController::Reflect(TypeBuilder<RocketProjectileLookAtController>&) {}
