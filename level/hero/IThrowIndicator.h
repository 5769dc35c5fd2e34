#pragma once
#include "engine/core/MathTypes.h"

// A preview of where a thrown projectile will fly.
class IThrowIndicator {
public:
    virtual ~IThrowIndicator() = default;
    // originForce: the launch point; throwDirection: the aim vector; force: the weapon's force
    // factor; mass and gravity: the projectile's mass and gravity scale.
    virtual void Show(Vector3 originForce, Vector3 throwDirection, float force, float mass,
                      float gravity) = 0;
    virtual void Hide() = 0;
    // Whether the point lies on the path last shown.
    virtual bool IsOverlapping(Vector3 point) = 0;
};
