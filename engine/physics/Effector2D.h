#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class Collider2D;
class PhysicsWorld2D;
class Rigidbody2D;

// Base of the effectors. Before each step an enabled effector on an active object acts on the
// dynamic bodies whose solid colliders touch one of the enabled trigger colliders on its
// object, once per body.
class Effector2D : public Component {
public:
    ~Effector2D() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void ApplyTo(Rigidbody2D& body, float dt) = 0;

private:
    friend class PhysicsWorld2D;
    void Apply(float dt, uint64_t stamp);

    PhysicsWorld2D* world_ = nullptr;
    int effectorIndex_ = -1;
};
