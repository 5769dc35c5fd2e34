#pragma once
#include "engine/physics/AnchoredJoint2D.h"

class b2RevoluteJoint;

// A pin: the bodies turn about the anchor. The angle, its limits and the motor speed are in
// degrees, measured as the body's turn relative to the connected body since the joint was
// built. Motor and limit changes apply at once.
class HingeJoint2D : public AnchoredJoint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);

    float jointAngle() const;
    float jointSpeed() const;
    float referenceAngle() const;

    static void Reflect(TypeBuilder<HingeJoint2D>& b);

protected:
    b2Joint* Create(b2World& world, b2Body* other, b2Body* body) override;

private:
    // The motor and limits onto the built joint, at its creation and when they change.
    void SetMotorAndLimits(b2RevoluteJoint& joint) const;
    void ApplyMotorAndLimits();

    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};
