#pragma once
#include "content/ropes/IBody.h"
#include "engine/core/Core.h"

class Rigidbody2D;

namespace QuorbelRope {

// A rope particle that is a physics body of the level: reads and writes go to the body. A
// static body never moves. Values that are not finite are never written into the body; the
// first one refused is remembered, so that the rope can stop.
class BodyRigid : public MonoBehaviour, public IBody {
public:
    Ref<Rigidbody2D> body;

    Rigidbody2D* Body() const;
    void SetBody(Rigidbody2D* b);
    bool IsStatic() const;

    Vector2 Position() const override;
    void SetPosition(Vector2 position) override;
    // Zero for a static body.
    Vector2 Velocity() const override;
    // Changes a body that is not static only.
    void SetVelocity(Vector2 velocity) override;
    float Mass() const override;
    void SetMass(float mass) override;

    bool refusedValue() const { return refused_; }

    static void Reflect(TypeBuilder<BodyRigid>& b);

private:
    bool refused_ = false;
};

}  // namespace QuorbelRope
