/*
 * Lets the rope solver treat a physics body as one of its particles by forwarding reads and writes
 * to it. With no body, reads give zero and writes are dropped. Static bodies report no velocity
 * and accept none, and a non-finite value sets a flag that nothing here clears.
 */
#include "content/ropes/BodyRigid.h"

#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

namespace QuorbelRope {
namespace {
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

Rigidbody2D* BodyRigid::Body() const {
    return body.get();
}

void BodyRigid::SetBody(Rigidbody2D* b) {
    body = b;
}

bool BodyRigid::IsStatic() const {
    return body && body->bodyType() == RigidbodyType2D::Static;
}

Vector2 BodyRigid::Position() const {
    return body ? body->position() : Vector2{};
}

void BodyRigid::SetPosition(Vector2 position) {
    if (!body) return;
    if (!Finite(position)) {
        // The body keeps its last finite position, so the flag is the only trace of the bad value.
        refused_ = true;
        return;
    }
    // A static end is given back its own place every sub-step; leave it be.
    if (position == body->position()) return;
    body->SetPosition(position);
}

Vector2 BodyRigid::Velocity() const {
    return body && !IsStatic() ? body->velocity() : Vector2{};
}

void BodyRigid::SetVelocity(Vector2 velocity) {
    // Dropped without setting the flag, because ignoring a velocity here is normal and must not
    // stop the rope.
    if (!body || IsStatic()) return;
    if (!Finite(velocity)) {
        refused_ = true;
        return;
    }
    body->SetVelocity(velocity);
}

float BodyRigid::Mass() const {
    return body ? body->mass() : 0;
}

void BodyRigid::SetMass(float mass) {
    if (!body) return;
    if (!std::isfinite(mass)) {
        refused_ = true;
        return;
    }
    body->SetMass(mass);
}

void BodyRigid::Reflect(TypeBuilder<BodyRigid>& b) {
    b.Field("body", &BodyRigid::body);
}

}  // namespace QuorbelRope
