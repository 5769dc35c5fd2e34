#pragma once
#include "engine/physics/Effector2D.h"

// A steady force in one direction: forceAngle degrees, relative to the effector's rotation
// unless useGlobalAngle. drag and angularDrag slow the bodies inside as well.
class AreaEffector2D : public Effector2D {
public:
    bool useGlobalAngle() const { return useGlobalAngle_; }
    void SetUseGlobalAngle(bool global) { useGlobalAngle_ = global; }
    float forceAngle() const { return forceAngle_; }
    void SetForceAngle(float degrees) { forceAngle_ = degrees; }
    float forceMagnitude() const { return forceMagnitude_; }
    void SetForceMagnitude(float magnitude) { forceMagnitude_ = magnitude; }
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }

    static void Reflect(TypeBuilder<AreaEffector2D>& b);

protected:
    void ApplyTo(Rigidbody2D& body, float dt) override;

private:
    bool useGlobalAngle_ = false;
    float forceAngle_ = 0;
    float forceMagnitude_ = 0;
    float drag_ = 0;
    float angularDrag_ = 0;
};
