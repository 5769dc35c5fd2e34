#pragma once
#include "engine/physics/Effector2D.h"
#include "engine/physics/PhysicsValues2D.h"

// A force along the line from the effector's position to each body's centre of mass: a
// positive magnitude pushes away, a negative one attracts. With InverseLinear or
// InverseSquared the force falls off with distance × distanceScale.
class PointEffector2D : public Effector2D {
public:
    float forceMagnitude() const { return forceMagnitude_; }
    void SetForceMagnitude(float magnitude) { forceMagnitude_ = magnitude; }
    EffectorForceMode2D forceMode() const { return forceMode_; }
    void SetForceMode(EffectorForceMode2D mode) { forceMode_ = mode; }
    float distanceScale() const { return distanceScale_; }
    void SetDistanceScale(float scale) { distanceScale_ = scale; }
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }

    static void Reflect(TypeBuilder<PointEffector2D>& b);

protected:
    void ApplyTo(Rigidbody2D& body, float dt) override;

private:
    float forceMagnitude_ = 0;
    EffectorForceMode2D forceMode_ = EffectorForceMode2D::Constant;
    float distanceScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0;
};
