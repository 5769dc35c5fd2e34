#pragma once
#include "engine/physics/AnchoredJoint2D.h"

// A spring between the anchors with a rest length, an oscillation frequency in hertz and a
// damping ratio; frequency 0 makes it rigid.
class SpringJoint2D : public AnchoredJoint2D {
public:
    SpringJoint2D() : AnchoredJoint2D(false) {}

    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);

    static void Reflect(TypeBuilder<SpringJoint2D>& b);

protected:
    b2Joint* Create(b2World& world, b2Body* other, b2Body* body) override;

private:
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    float dampingRatio_ = 0;
    float frequency_ = 1;
};
