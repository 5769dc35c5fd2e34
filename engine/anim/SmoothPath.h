#pragma once
#include <vector>

#include "engine/core/MathTypes.h"

class Transform;

// A smooth curve through every point (Catmull-Rom, the end points doubled), walked at an even
// speed: PointAt(0.5) lies half the curve's length from the start.
class SmoothPath {
public:
    SmoothPath() = default;
    explicit SmoothPath(std::vector<Vector3> points);

    // fraction is clamped to [0, 1]. An empty path gives the origin, one point gives itself.
    Vector3 PointAt(float fraction) const;
    // Puts the transform's world position at that fraction of the path.
    void Place(Transform* transform, float fraction) const;

    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    Vector3 Segment(size_t segment, float t) const;

    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // running length at each sample
};
