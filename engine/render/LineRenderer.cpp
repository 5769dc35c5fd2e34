/*
 * Turns a list of points into a ribbon of quads, one per segment. WorldPoints supplies both bounds
 * and drawing: it applies the transform where needed and repeats the first point to close a loop.
 * Draw then removes repeats, measures the length so far at each point, pushes each point out to
 * both sides with MitreOffset and joins neighbours. Adjacent quads share their corner positions,
 * so the strip has no gaps at bends.
 */
#include "engine/render/LineRenderer.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldDrawContext.h"

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& b) {
    b.Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("startWidth", &LineRenderer::startWidth_)
        .Field("endWidth", &LineRenderer::endWidth_)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
        .Field("startColor", &LineRenderer::startColor_)
        .Field("endColor", &LineRenderer::endColor_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .Field("loop", &LineRenderer::loop_);
}

Vector2 LineRenderer::MitreOffset(Vector2 dIn, Vector2 dOut, float halfWidth) {
    Vector2 normal = Vector2::Perpendicular(dIn);
    Vector2 miter = Vector2::Perpendicular((dIn + dOut).normalized());
    // A turn back on itself has no mitre; the plain normal does.
    if (miter.sqrMagnitude() < 0.5f) return normal * halfWidth;
    // This is the cosine of half the turn, and dividing by it keeps the strip's width constant
    // through the corner. A right angle gives about 0.707, so a half-width of 1 becomes an offset
    // of about 1.41.
    float d = Vector2::Dot(miter, normal);
    // At 0.25 the division also gives four half-widths, so the cap sets in without a jump.
    return miter * (d > 0.25f ? halfWidth / d : halfWidth * 4);
}

// A negative count empties the line; growing it appends default-valued points and keeps the
// existing ones.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

// A bad index quietly yields a default vector here, whereas SetPosition logs an error and changes
// nothing.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds (" +
                   std::to_string(positionCount()) + " positions)");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    positions_ = positions;
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> pts;
    pts.reserve(positions_.size() + 1);
    const Matrix2D& m = transform()->localToWorldMatrix();
    for (const Vector3& p : positions_)
        pts.push_back(useWorldSpace_ ? Vector2{p.x, p.y} : m.MultiplyPoint({p.x, p.y}));
    // With fewer than three points there is no area to enclose, so loop is ignored.
    if (loop_ && pts.size() >= 3) pts.push_back(pts.front());
    return pts;
}

Rect LineRenderer::WorldBounds() const {
    auto pts = WorldPoints();
    if (pts.empty()) return {};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vector2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The absolute value keeps a negative multiplier from shrinking the box.
    float w = std::max(startWidth_, endWidth_) * std::fabs(widthMultiplier_);
    return {x0 - w, y0 - w, x1 - x0 + 2 * w, y1 - y0 + 2 * w};
}

void LineRenderer::Draw(WorldDrawContext& ctx) {
    std::vector<Vector2> pts = WorldPoints();
    // Repeated points give no direction; drop them.
    pts.erase(std::unique(pts.begin(), pts.end(),
                          [](Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-12f; }),
              pts.end());
    size_t n = pts.size();
    if (n < 2) return;
    // Checked again because removing repeats can collapse a loop. The count includes the repeated
    // first point, so a triangle has four.
    bool closed = loop_ && n >= 3 && (pts.front() - pts.back()).sqrMagnitude() < 1e-12f;
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    // Guards the division below against a zero length.
    float total = along.back() > 0 ? along.back() : 1;

    std::vector<Vector2> left(n), right(n);
    std::vector<Color32> colors(n);
    for (size_t i = 0; i < n; ++i) {
        float t = along[i] / total;
        // Half, because the offset is applied to both sides: widths of 0.2 and 0.4 give 0.15
        // midway with a multiplier of 1.
        float half = Mathf::LerpUnclamped(startWidth_, endWidth_, t) * widthMultiplier_ * 0.5f;
        colors[i] = Color32::From(Color::Lerp(startColor_, endColor_, t));
        Vector2 dIn, dOut;
        if (i > 0) dIn = (pts[i] - pts[i - 1]).normalized();
        if (i + 1 < n) dOut = (pts[i + 1] - pts[i]).normalized();
        // The first and last points are the same corner, so both take the directions of the
        // closing and the opening segment and their edges meet at the seam.
        if (closed && (i == 0 || i + 1 == n)) {
            dIn = (pts[n - 1] - pts[n - 2]).normalized();
            dOut = (pts[1] - pts[0]).normalized();
        }
        // An open end has one direction only; using it twice cuts the strip off square.
        if (i == 0 && !closed) dIn = dOut;
        if (i + 1 == n && !closed) dOut = dIn;
        Vector2 offset = MitreOffset(dIn, dOut, half);
        left[i] = pts[i] + offset;
        right[i] = pts[i] - offset;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // Right side forwards, then left side back: this walks round the quad, as a convex outline
        // needs.
        WorldVertex q[4] = {{right[i], {0, 0}, colors[i]},
                            {right[i + 1], {0, 0}, colors[i + 1]},
                            {left[i + 1], {0, 0}, colors[i + 1]},
                            {left[i], {0, 0}, colors[i]}};
        ctx.AddConvex(nullptr, q, 4);
    }
}
