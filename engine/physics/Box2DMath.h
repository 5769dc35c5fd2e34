#pragma once
// Conversions between the engine's types and Box2D's.
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/core/MathTypes.h"

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Every fixture the engine makes belongs to a collider.
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
