/*
 * Welds two bodies at the relative angle they have when the joint is built, rigidly or, with a
 * frequency above 0, as a damped spring. The setters clamp to 0 or more, store the value and queue
 * a rebuild, which runs Create again with the new values.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

void FixedJoint2D::Reflect(TypeBuilder<FixedJoint2D>& b) {
    b.Base<AnchoredJoint2D>()
        .Field("dampingRatio", &FixedJoint2D::dampingRatio_)
        .Field("frequency", &FixedJoint2D::frequency_);
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = std::max(ratio, 0.0f);
    Rebuild();
}

void FixedJoint2D::SetFrequency(float hertz) {
    frequency_ = std::max(hertz, 0.0f);
    Rebuild();
}

b2Joint* FixedJoint2D::Create(b2World& world, b2Body* other, b2Body* body) {
    Vector2 own, connected;
    ResolveAnchors(own, connected);
    b2WeldJointDef def;
    FillBodies(def, other, body, own, connected);
    // The present angles become the rest pose, so a rebuild after the bodies have turned welds
    // them at the new angle.
    def.referenceAngle = body->GetAngle() - other->GetAngle();
    if (frequency_ > 0)
        b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, other, body);
    return world.CreateJoint(&def);
}
