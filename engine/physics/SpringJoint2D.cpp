/*
 * Makes a Box2D distance joint that is springy or rigid depending on the frequency. The setters
 * store their value, with numbers clamped to a minimum, and call Rebuild, because the settings
 * only take effect through the definition filled in by Create.
 */
#include "engine/physics/SpringJoint2D.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"

void SpringJoint2D::Reflect(TypeBuilder<SpringJoint2D>& b) {
    b.Base<AnchoredJoint2D>()
        .Field("distance", &SpringJoint2D::distance_)
        .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_)
        .Field("dampingRatio", &SpringJoint2D::dampingRatio_)
        .Field("frequency", &SpringJoint2D::frequency_);
}

void SpringJoint2D::SetDistance(float distance) {
    distance_ = std::max(distance, 0.005f);
    Rebuild();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    Rebuild();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = std::max(ratio, 0.0f);
    Rebuild();
}

void SpringJoint2D::SetFrequency(float hertz) {
    frequency_ = std::max(hertz, 0.0f);
    Rebuild();
}

b2Joint* SpringJoint2D::Create(b2World& world, b2Body* other, b2Body* body) {
    Vector2 own, connected;
    ResolveAnchors(own, connected);
    // The measured length replaces whatever SetDistance stored. Anchors at (0,0) and (3,4) give 5,
    // coincident ones 0.005.
    if (autoConfigureDistance_) distance_ = std::max(Vector2::Distance(own, connected), 0.005f);
    b2DistanceJointDef def;
    FillBodies(def, other, body, own, connected);
    def.length = distance_;
    if (frequency_ > 0) {
        // Stiffness depends on the masses at this moment: two dynamic bodies of mass 1 at 1 Hz get
        // about 19.7.
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, other, body);
        def.minLength = 0;
        def.maxLength = b2_maxFloat;
    } else {
        // Equal bounds and the default zero stiffness leave the length no play.
        def.minLength = def.maxLength = distance_;
    }
    return world.CreateJoint(&def);
}
