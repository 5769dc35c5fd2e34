#pragma once
#include "engine/core/MathTypes.h"

namespace QuorbelRope {

// A mass point the particle rope can move.
class IBody {
public:
    virtual ~IBody() = default;
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual Vector2 Velocity() const = 0;
    virtual void SetVelocity(Vector2 velocity) = 0;
    virtual float Mass() const = 0;
    virtual void SetMass(float mass) = 0;
};

}  // namespace QuorbelRope
