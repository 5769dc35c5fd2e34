#pragma once
#include "engine/physics/AnchoredJoint2D.h"

class b2PrismaticJoint;

// The body slides along a line through the anchor at angle degrees in world space (taken when
// the joint is built) and keeps its rotation relative to the connected body. With
// autoConfigureAngle the line runs from the connected anchor to the anchor, when they differ.
// Translation limits in units; the motor's speed in units per second, its torque its force.
class SliderJoint2D : public AnchoredJoint2D {
public:
    float angle() const { return angle_; }
    void SetAngle(float degrees);
    bool autoConfigureAngle() const { return autoConfigureAngle_; }
    void SetAutoConfigureAngle(bool automatic);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointTranslationLimits2D limits() const { return limits_; }
    void SetLimits(JointTranslationLimits2D limits);

    float jointTranslation() const;
    float jointSpeed() const;

    static void Reflect(TypeBuilder<SliderJoint2D>& b);

protected:
    b2Joint* Create(b2World& world, b2Body* other, b2Body* body) override;

private:
    // The motor and limits onto the built joint, at its creation and when they change.
    void SetMotorAndLimits(b2PrismaticJoint& joint) const;
    void ApplyMotorAndLimits();

    float angle_ = 0;
    bool autoConfigureAngle_ = true;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointTranslationLimits2D limits_;
};
