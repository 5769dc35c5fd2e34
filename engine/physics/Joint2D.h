#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsValues2D.h"

class b2Body;
class b2Joint;
class b2World;
class PhysicsWorld2D;
class Rigidbody2D;

// Base of the joints. A joint ties the body on its own object to connectedBody, or to a fixed
// point of the world when there is none. The Box2D joint is (re)built before the next step
// whenever a setting that shapes it changes, including the connected body. When the reaction
// force or torque of a step exceeds breakForce or breakTorque, the joint breaks: its object's
// components get "OnJointBreak2D" (a registered method taking Joint2D*), then the joint
// component is destroyed.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }

    Rigidbody2D* attachedRigidbody() const;
    // What the joint applied to its body in the last step.
    Vector2 reactionForce() const;
    float reactionTorque() const;
    bool built() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Joint2D>& b);

protected:
    // body is the joint's own body; other is the connected one or the world's. Both are in
    // step with their transforms when this runs.
    virtual b2Joint* Create(b2World& world, b2Body* other, b2Body* body) = 0;
    // Rebuilds before the next step.
    void Rebuild();
    b2Joint* joint() const { return joint_; }

private:
    friend class PhysicsWorld2D;
    void Build();
    void DestroyJoint();
    bool ShouldBreak(float invDt) const;
    void Break();

    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();

    PhysicsWorld2D* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    int dirtyIndex_ = -1;
    int builtIndex_ = -1;
    bool warned_ = false;
};
