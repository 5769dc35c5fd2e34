#pragma once
#include "engine/physics/Collider2D.h"

// On a non-uniformly scaled object the circle takes the larger scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<CircleCollider2D>& b);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};
