#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"

class Prefab;

// A path of straight segments through points in its own coordinates, open or closed, measured
// once at creation. Walkers ask it for the world point at a distance along it.
class Guideway : public MonoBehaviour {
public:
    std::vector<Vector2> points{{0, 0}, {0, 1}};
    bool closedLoop = false;
    // Path length from the first point to each point; a closed loop ends back at the first.
    std::vector<float> distances;
    std::shared_ptr<Prefab> segmentPrefab;
    float graphicsOffset = 0;
    Ref<Transform> lineHolder;

    int PointsCount() const { return static_cast<int>(points.size()); }
    float MaxDistance() const { return distances.empty() ? 0.0f : distances.back(); }
    Vector2 StartPoint() const;
    Vector2 EndPoint() const;

    void CalculateDistances();
    // Clamped to the path: below 0 the first point, beyond the length the last. A guideway
    // without points answers its own position.
    Vector2 GetPointAtDistance(float distance) const;
    Vector2 GetPointAtPercent(float percent) const;

    void Awake() override;

    static void Reflect(TypeBuilder<Guideway>& b);

private:
    Vector2 ToWorld(Vector2 local) const;
};
