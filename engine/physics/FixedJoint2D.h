#pragma once
#include "engine/physics/AnchoredJoint2D.h"

// Holds the bodies in their relative pose; a frequency above 0 makes the hold springy.
class FixedJoint2D : public AnchoredJoint2D {
public:
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);

    static void Reflect(TypeBuilder<FixedJoint2D>& b);

protected:
    b2Joint* Create(b2World& world, b2Body* other, b2Body* body) override;

private:
    float dampingRatio_ = 0;
    float frequency_ = 0;
};
