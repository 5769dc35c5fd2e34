/*
 * Tabulates the running length of a smooth curve, so that a fraction of the path can be turned
 * into a point at even speed. The constructor fills lengths_ by calling Segment in small steps.
 * PointAt searches that table and calls Segment again, so both rely on the same
 * kSamplesPerSegment. Place hands the resulting point to a transform.
 */
#include "engine/anim/SmoothPath.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace {
constexpr int kSamplesPerSegment = 64;
}

SmoothPath::SmoothPath(std::vector<Vector3> points) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    size_t samples = (points_.size() - 1) * kSamplesPerSegment;
    lengths_.reserve(samples + 1);
    lengths_.push_back(0);
    Vector3 previous = points_.front();
    for (size_t i = 1; i <= samples; ++i) {
        // Sample i is the end of step i, so t runs from 1/64 to 1 and never restarts at 0: i = 64
        // is segment 0 at t = 1, i = 65 is segment 1 at t = 1/64.
        Vector3 p =
            Segment((i - 1) / kSamplesPerSegment,
                    static_cast<float>((i - 1) % kSamplesPerSegment + 1) / kSamplesPerSegment);
        lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
        previous = p;
    }
}

Vector3 SmoothPath::Segment(size_t segment, float t) const {
    size_t last = points_.size() - 1;
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[std::min(segment + 1, last)];
    const Vector3& p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vector3& p3 = points_[std::min(segment + 2, last)];
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Vector3 SmoothPath::PointAt(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || length() <= 0) return points_.front();
    fraction = Mathf::Clamp01(fraction);
    if (fraction >= 1) return points_.back();
    float target = fraction * length();
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    // lengths_[0] is 0 and target is not negative, so the search always passes the first entry and
    // lo cannot wrap.
    size_t hi = static_cast<size_t>(it - lengths_.begin());
    size_t lo = hi - 1;
    float span = lengths_[hi] - lengths_[lo];
    float local = span > 0 ? (target - lengths_[lo]) / span : 0;
    float sample = static_cast<float>(lo) + local;
    size_t segment = std::min(static_cast<size_t>(sample / kSamplesPerSegment), points_.size() - 2);
    return Segment(segment, sample / kSamplesPerSegment - static_cast<float>(segment));
}

void SmoothPath::Place(Transform* transform, float fraction) const {
    if (transform) transform->SetPosition(PointAt(fraction));
}
