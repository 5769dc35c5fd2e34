#pragma once
#include "engine/physics/Joint2D.h"

#include <box2d/b2_body.h>

// A joint with an anchor in its own object's local space and one in the connected object's
// (in world space when it is tied to the world). With autoConfigureConnectedAnchor (on by
// default, except for distance and spring joints) the connected anchor is set, when the joint
// is built, to where the anchor is.
class AnchoredJoint2D : public Joint2D {
public:
    explicit AnchoredJoint2D(bool autoConfigureConnectedAnchor = true)
        : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}

    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    static void Reflect(TypeBuilder<AnchoredJoint2D>& b);

protected:
    // World positions of both anchors; updates connectedAnchor when automatic.
    void ResolveAnchors(Vector2& own, Vector2& connected);
    // The part every Box2D joint definition shares: the bodies (the connected one is A), the
    // anchors in each body's frame and whether the two bodies still collide.
    template <class Def>
    void FillBodies(Def& def, b2Body* other, b2Body* body, Vector2 own, Vector2 connected) const {
        def.bodyA = other;
        def.bodyB = body;
        def.localAnchorA = other->GetLocalPoint({connected.x, connected.y});
        def.localAnchorB = body->GetLocalPoint({own.x, own.y});
        def.collideConnected = enableCollision();
    }

private:
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_;
};
