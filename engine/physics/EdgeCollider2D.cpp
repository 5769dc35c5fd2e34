/*
 * Keeps a list of points and adds one edge for each two neighbours, moved by the collider's
 * offset.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/data/Reflect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

bool EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D on '" + gameObject()->name() + "' needs at least two points.");
        return false;
    }
    points_ = points;
    Refresh();
    return true;
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // Adding 1 on the left keeps an empty list from wrapping below zero. Four points give three
    // edges.
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        builder.AddEdge(points_[i] + offset(), points_[i + 1] + offset());
}

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& b) {
    b.Base<Collider2D>().Field("points", &EdgeCollider2D::points_);
}
