#pragma once
#include <vector>

#include "engine/core/Core.h"

class PolygonCollider2D;

// Walks an emitter along the outline of the polygon collider on its own object, one edge per
// 1 / (fixed step × EmmiterSpeed) frames. From each point it heads for the point after that
// point's first occurrence, so an outline whose points repeat loops back at the first repeat.
class EmmiterFollower : public MonoBehaviour {
public:
    Ref<PolygonCollider2D> Collider;
    std::vector<Vector2> EmmiterPath;
    Ref<GameObject> Emmiter;
    float EmmiterSpeed = 0;
    Vector2 previousPoint;
    Vector2 nextPoint;
    bool isMoving = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<EmmiterFollower>& b);

private:
    Routine Move(Vector2 destination);
    bool ready_ = false;
};
