/*
 * Stores outlines in local space and, when shapes are built, hands their convex pieces to the
 * builder. Edits to the paths finish with Refresh, while GetPath returns a copy, so changing that
 * copy does nothing until it is passed to SetPath.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/data/Reflect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonDecomposition.h"

void PolygonCollider2D::SetPathCount(int count) {
    // Added paths start empty and give no shapes, since Decompose needs three points.
    paths_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    Refresh();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D.SetPath on '" + gameObject()->name() +
                   "': negative path index " + std::to_string(index) + ".");
        return;
    }
    // Setting index 3 on a single path leaves paths 1 and 2 empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = points;
    Refresh();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    Vector2 o = offset();
    for (const auto& path : paths_) {
        // The offset goes into a copy, so GetPath still returns the points as they were set.
        std::vector<Vector2> shifted;
        shifted.reserve(path.size());
        for (Vector2 p : path) shifted.push_back(p + o);
        for (const auto& piece : PolygonDecomposition::Decompose(shifted)) builder.AddConvex(piece);
    }
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& b) {
    b.Base<Collider2D>().Field("paths", &PolygonCollider2D::paths_);
}
