#pragma once
#include <vector>

#include "engine/core/Core.h"

class PolygonCollider2D;

// Shapes a polygon collider into an arc of a circle: a fan with its centre, or a full ring.
class CirclePathCreator : public MonoBehaviour {
public:
    static constexpr int kMinResolution = 3;

    float arcAngle = 90;    // degrees
    float startAngle = 90;  // degrees, the middle of the arc
    float radius = 3;
    int resolution = 12;  // segments of the arc; fewer than 3 count as 3
    Ref<PolygonCollider2D> col;
    bool isDisabled = false;

    // The arc's points in the collider's coordinates.
    std::vector<Vector2> PathPoints() const;
    void CreatePath();

    void Start() override;

    static void Reflect(TypeBuilder<CirclePathCreator>& b);
};
