#pragma once
#include "engine/core/TypeRegistry.h"

class Rigidbody2D;

namespace ForceMode {

// The body settings the force grab changes while it holds something, kept to be put back.
struct RigidBody2DData {
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;

    RigidBody2DData() = default;
    explicit RigidBody2DData(const Rigidbody2D& body);
    RigidBody2DData(float mass, float gravityScale, float linearDrag, float angularDrag);

    void ApplyData(Rigidbody2D& body) const;

    static void Reflect(TypeBuilder<RigidBody2DData>& b);
};

}  // namespace ForceMode
