#pragma once
#include "engine/physics/AnchoredJoint2D.h"

// Keeps the anchors at a distance; with maxDistanceOnly they may come closer, like a rope.
// With autoConfigureDistance the distance is the anchors' distance when the joint is built.
class DistanceJoint2D : public AnchoredJoint2D {
public:
    DistanceJoint2D() : AnchoredJoint2D(false) {}

    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

    static void Reflect(TypeBuilder<DistanceJoint2D>& b);

protected:
    b2Joint* Create(b2World& world, b2Body* other, b2Body* body) override;

private:
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};
