#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

// Closed outlines, each a separate solid; concave outlines are cut into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // Empty for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    // Grows the path list when index is past its end.
    void SetPath(int index, const std::vector<Vector2>& points);
    // The first path.
    std::vector<Vector2> points() const { return GetPath(0); }
    void SetPoints(const std::vector<Vector2>& points) { SetPath(0, points); }

    static void Reflect(TypeBuilder<PolygonCollider2D>& b);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};
