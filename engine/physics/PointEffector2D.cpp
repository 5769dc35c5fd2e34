/*
 * Applies one body's share of a radial force, then damps its velocities. The force acts at the
 * centre of mass, so it adds no spin, and Box2D holds it until the step, while the drag changes
 * the velocity at once.
 */
#include "engine/physics/PointEffector2D.h"

#include "engine/data/Reflect.h"

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Rigidbody2D.h"

void PointEffector2D::Reflect(TypeBuilder<PointEffector2D>& b) {
    b.Base<Effector2D>()
        .Field("forceMagnitude", &PointEffector2D::forceMagnitude_)
        .Field("forceMode", &PointEffector2D::forceMode_)
        .Field("distanceScale", &PointEffector2D::distanceScale_)
        .Field("drag", &PointEffector2D::drag_)
        .Field("angularDrag", &PointEffector2D::angularDrag_);
}

void PointEffector2D::ApplyTo(Rigidbody2D& rb, float dt) {
    b2Body* body = rb.body_;
    Vector2 source = transform()->position();
    Vector2 away = FromB2(body->GetWorldCenter()) - source;
    float d = away.magnitude();
    // At the source itself there is no direction to push in, so the force is skipped; drag still
    // applies.
    if (d > 1e-5f) {
        // The floor keeps the divisions below finite when distanceScale is 0.
        float scaled = std::max(d * distanceScale_, 1e-3f);
        float magnitude = forceMagnitude_;
        if (forceMode_ == EffectorForceMode2D::InverseLinear) magnitude /= scaled;
        if (forceMode_ == EffectorForceMode2D::InverseSquared) magnitude /= scaled * scaled;
        body->ApplyForceToCenter(ToB2(away / d * magnitude), true);
    }
    // Dividing by 1 + dt * drag cannot reverse the motion: drag 5 at dt 0.02 keeps 1/1.1 of the
    // velocity.
    if (drag_ > 0)
        body->SetLinearVelocity((1.0f / (1.0f + dt * drag_)) * body->GetLinearVelocity());
    if (angularDrag_ > 0)
        body->SetAngularVelocity(body->GetAngularVelocity() / (1.0f + dt * angularDrag_));
}
