#pragma once
#include "content/ropes/IBody.h"
#include "engine/core/Core.h"

namespace QuorbelRope {

// A free particle of a rope. Its position lives in the field alone: the scene object stays
// where the rope was laid.
class Body : public MonoBehaviour, public IBody {
public:
    Vector2 position;
    Vector2 velocity;
    float mass = 0;

    Vector2 Position() const override { return position; }
    void SetPosition(Vector2 p) override { position = p; }
    Vector2 Velocity() const override { return velocity; }
    void SetVelocity(Vector2 v) override { velocity = v; }
    float Mass() const override { return mass; }
    void SetMass(float m) override { mass = m; }

    static void Reflect(TypeBuilder<Body>& b);
};

}  // namespace QuorbelRope
