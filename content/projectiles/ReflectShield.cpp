/*
 * Reverses the part of a projectile's velocity that runs along the board's right axis, then raises
 * the board-hit action.
 */
#include "content/projectiles/ReflectShield.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "foundation/globals/GameData.h"

void ReflectShield::Start() {
    // Replaces whatever value the reflected field was given.
    projectileMask =
        LayerMask::GetMask({GameData::BULLET_LAYER_NAME, GameData::GRENADE_LAYER_NAME});
}

void ReflectShield::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !MotoroEngineExtensions::Contains(projectileMask, other->gameObject()->layer()))
        return;
    Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    Vector2 n = transform()->right();
    Vector2 v = body->velocity();
    // With n = (1, 0), v = (3, 2) has a dot product of 3 and becomes (-3, 2).
    body->SetVelocity(v - n * (2 * Vector2::Dot(v, n)));
    if (GameActions::OnCoachBoardHit) GameActions::OnCoachBoardHit();
}

void ReflectShield::Reflect(TypeBuilder<ReflectShield>& b) {
    b.Field("projectileMask", &ReflectShield::projectileMask);
}
