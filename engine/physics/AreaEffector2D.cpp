/*
 * Pushes a body with a constant force through its centre of mass, which adds no spin, and then
 * damps its velocities. The force waits for the next Box2D step, while the damping changes the
 * velocities at once.
 */
#include "engine/physics/AreaEffector2D.h"

#include "engine/data/Reflect.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Rigidbody2D.h"

void AreaEffector2D::Reflect(TypeBuilder<AreaEffector2D>& b) {
    b.Base<Effector2D>()
        .Field("useGlobalAngle", &AreaEffector2D::useGlobalAngle_)
        .Field("forceAngle", &AreaEffector2D::forceAngle_)
        .Field("forceMagnitude", &AreaEffector2D::forceMagnitude_)
        .Field("drag", &AreaEffector2D::drag_)
        .Field("angularDrag", &AreaEffector2D::angularDrag_);
}

void AreaEffector2D::ApplyTo(Rigidbody2D& rb, float dt) {
    b2Body* body = rb.body_;
    float angle = forceAngle_ + (useGlobalAngle_ ? 0 : transform()->eulerAngles().z);
    float a = angle * Mathf::Deg2Rad;
    Vector2 force{std::cos(a) * forceMagnitude_, std::sin(a) * forceMagnitude_};
    body->ApplyForceToCenter(ToB2(force), true);
    // Dividing by 1 + dt * drag slows the body but can't reverse it, however large the drag: drag
    // 5 with dt 0.02 divides by 1.1.
    if (drag_ > 0)
        body->SetLinearVelocity((1.0f / (1.0f + dt * drag_)) * body->GetLinearVelocity());
    if (angularDrag_ > 0)
        body->SetAngularVelocity(body->GetAngularVelocity() / (1.0f + dt * angularDrag_));
}
