#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

// An open line through its points, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // At least two points; fewer are refused with an error.
    bool SetPoints(const std::vector<Vector2>& points);
    int pointCount() const { return static_cast<int>(points_.size()); }

    static void Reflect(TypeBuilder<EdgeCollider2D>& b);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};
