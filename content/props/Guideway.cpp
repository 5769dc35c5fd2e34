/*
 * Turns a list of local points into a path measured by length. CalculateDistances, run from Awake,
 * fills the running lengths that GetPointAtDistance searches, and the percent lookup goes through
 * the same search. Lengths are in the guideway's own units, and a point is carried to world space
 * last, so a guideway that moves takes its path along. After points or closedLoop change,
 * CalculateDistances must run again before the next lookup.
 */
#include "content/props/Guideway.h"

#include <limits>

#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"

void Guideway::Awake() {
    CalculateDistances();
    if (points.empty())
        Log::Error("[Guideway] '" + gameObject()->name() + "' has no points; its walkers stand");
}

// An open path gets one entry per point, a closed one an extra entry for the way home, where i % n
// wraps to point 0. Points (0,0) and (3,4) give 0, 5 when open and 0, 5, 10 when closed. Without
// points the single 0 remains.
void Guideway::CalculateDistances() {
    distances.assign(1, 0.0f);
    const int n = PointsCount();
    if (n == 0) return;
    const int last = n - 1 + (closedLoop ? 1 : 0);
    for (int i = 1; i <= last; ++i)
        distances.push_back(distances[i - 1] +
                            Vector2::Distance(points[i - 1], points[static_cast<size_t>(i % n)]));
}

Vector2 Guideway::ToWorld(Vector2 local) const {
    return Vector2(transform()->TransformPoint(Vector3(local)));
}

Vector2 Guideway::StartPoint() const {
    return points.empty() ? Vector2(transform()->position()) : ToWorld(points.front());
}

Vector2 Guideway::EndPoint() const {
    return points.empty() ? Vector2(transform()->position()) : ToWorld(points.back());
}

Vector2 Guideway::GetPointAtDistance(float d) const {
    const int n = PointsCount();
    if (n == 0 || distances.empty()) return Vector2(transform()->position());
    int lo = 0;
    int hi = static_cast<int>(distances.size()) - 1;
    if (distances.size() >= 3) {
        // Halves the range until lo and hi are neighbours around d. With distances 0, 5, 10 and d
        // = 7, mid is 1 and lo becomes 1, leaving the segment from 5 to 10.
        while (hi - lo >= 2) {
            int mid = (lo + hi) / 2;
            if (d <= distances[static_cast<size_t>(mid)])
                hi = mid;
            else
                lo = mid;
        }
    }
    // Coinciding points, or a path of one point, give a zero length; the tiny minimum keeps the
    // division below defined.
    float span = std::max(distances[static_cast<size_t>(hi)] - distances[static_cast<size_t>(lo)],
                          std::numeric_limits<float>::min());
    float t = Mathf::Clamp01((d - distances[static_cast<size_t>(lo)]) / span);
    Vector2 a = points[static_cast<size_t>(lo)];
    // On a closed path hi can equal n, which wraps to the first point.
    Vector2 b = points[static_cast<size_t>(hi % n)];
    return ToWorld(a + (b - a) * t);
}

Vector2 Guideway::GetPointAtPercent(float percent) const {
    return GetPointAtDistance(MaxDistance() * percent);
}

void Guideway::Reflect(TypeBuilder<Guideway>& b) {
    b.Field("points", &Guideway::points)
        .Field("closedLoop", &Guideway::closedLoop)
        .Field("segmentPrefab", &Guideway::segmentPrefab)
        .Field("graphicsOffset", &Guideway::graphicsOffset)
        .Field("lineHolder", &Guideway::lineHolder);
}
