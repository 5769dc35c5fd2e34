#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/data/ScriptableObject.h"

// Friction and bounciness shared by the colliders that use it. Two touching colliders mix
// their friction as the geometric mean and take the larger bounciness. Colliders read the
// values when they build their shapes. Content keeps materials as data assets:
// {"type": "PhysicsMaterial2D", "friction": 0, "bounciness": 1}.
class PhysicsMaterial2D : public ScriptableObject {
public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction, float bounciness)
        : friction_(friction), bounciness_(bounciness) {}

    // A negative value from a file reads as 0, as the setters make it.
    float friction() const { return friction_ < 0 ? 0 : friction_; }
    void SetFriction(float f) { friction_ = f < 0 ? 0 : f; }
    float bounciness() const { return bounciness_ < 0 ? 0 : bounciness_; }
    void SetBounciness(float b) { bounciness_ = b < 0 ? 0 : b; }

    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0;

    static void Reflect(TypeBuilder<PhysicsMaterial2D>& b);

private:
    float friction_ = kDefaultFriction;
    float bounciness_ = kDefaultBounciness;
};
