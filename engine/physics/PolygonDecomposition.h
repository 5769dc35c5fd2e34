#pragma once
#include <vector>

#include "engine/core/MathTypes.h"

// Cuts a simple outline, convex or not, into convex pieces small enough for Box2D: ear
// clipping, then neighbouring triangles merged while the union stays convex.
class PolygonDecomposition {
public:
    static constexpr int kMaxVertices = 8;

    // Counter-clockwise pieces of at most kMaxVertices points. Repeated and collinear points
    // are dropped; fewer than three points, or no area, give nothing. Outlines that cross
    // themselves give pieces, but not necessarily the expected ones.
    static std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& outline);
};
