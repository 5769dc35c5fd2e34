/*
 * Builds a Box2D distance joint from the stored settings. Each setter changes a field and calls
 * Rebuild, and Create reads the fields when a joint is made.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

void DistanceJoint2D::Reflect(TypeBuilder<DistanceJoint2D>& b) {
    b.Base<AnchoredJoint2D>()
        .Field("distance", &DistanceJoint2D::distance_)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = std::max(distance, 0.005f);
    Rebuild();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Rebuild();
}

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body* other, b2Body* body) {
    Vector2 own, connected;
    ResolveAnchors(own, connected);
    // This overwrites the stored distance, so a value from SetDistance does not outlast a build
    // with this on. Anchors at the same spot give 0.005.
    if (autoConfigureDistance_) distance_ = std::max(Vector2::Distance(own, connected), 0.005f);
    b2DistanceJointDef def;
    FillBodies(def, other, body, own, connected);
    def.length = distance_;
    def.maxLength = distance_;
    // A distance of 2 gives the limits 0 and 2 with maxDistanceOnly_, otherwise 2 and 2.
    def.minLength = maxDistanceOnly_ ? 0 : distance_;
    return world.CreateJoint(&def);
}
