/*
 * Computes points along an arc and hands them to a polygon collider as its path 0. Start does this
 * unless isDisabled is set; CreatePath can also be called directly and ignores that flag.
 */
#include "content/props/CirclePathCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/physics/PolygonCollider2D.h"

std::vector<Vector2> CirclePathCreator::PathPoints() const {
    const int segments = std::max(resolution, kMinResolution);
    std::vector<Vector2> pts;
    // Room for segments + 1 arc points and the centre.
    pts.reserve(static_cast<size_t>(segments) + 2);
    for (int k = 0; k <= segments; ++k) {
        // With the defaults, arc 90 around 90 in 12 segments, k runs from 45 to 135 degrees in
        // steps of 7.5, giving 13 points.
        const float deg = startAngle - arcAngle / 2 +
                          static_cast<float>(k) * arcAngle / static_cast<float>(segments);
        const float rad = deg * Mathf::Deg2Rad;
        pts.push_back({radius * std::cos(rad), radius * std::sin(rad)});
    }
    // A full ring omits the centre, which would cut a wedge into it.
    if (arcAngle != 360) pts.push_back({0, 0});
    return pts;
}

void CirclePathCreator::CreatePath() {
    if (!col) col = GetComponent<PolygonCollider2D>();
    if (col) col->SetPath(0, PathPoints());
}

void CirclePathCreator::Start() {
    resolution = std::max(resolution, kMinResolution);
    if (!isDisabled) CreatePath();
}

void CirclePathCreator::Reflect(TypeBuilder<CirclePathCreator>& b) {
    b.Field("arcAngle", &CirclePathCreator::arcAngle)
        .Field("startAngle", &CirclePathCreator::startAngle)
        .Field("radius", &CirclePathCreator::radius)
        .Field("resolution", &CirclePathCreator::resolution)
        .Field("col", &CirclePathCreator::col)
        .Field("isDisabled", &CirclePathCreator::isDisabled)
        .Method("CreatePath", &CirclePathCreator::CreatePath);
}
