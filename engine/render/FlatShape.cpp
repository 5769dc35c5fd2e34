/*
 * Turns a flat shape's definition into a signed distance, a texture or an outline. Distance is
 * negative inside and positive outside, with the origin at the bottom left and one unit to a
 * pixel. Rasterize samples it for both coverage and outline colour, and skips work block by block
 * on the strength of how slowly it changes. ConvexOutline does not use it, but builds points from
 * the same size, radius and point list.
 */
#include "engine/render/FlatShape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Signed distance to a rounded box centred on the origin. q is the offset from an inner box shrunk
// by r: beyond that box the length counts, within it the nearest side, and r is then taken off.
// With half (10, 5) and r 2, the point (10, 0) gives q (2, -3) and distance 0, on the edge.
float RoundedBox(Vector2 p, Vector2 half, float r) {
    r = std::clamp(r, 0.0f, std::min(half.x, half.y));
    Vector2 q{std::fabs(p.x) - (half.x - r), std::fabs(p.y) - (half.y - r)};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float len2 = Vector2::Dot(ab, ab);
    // Clamping makes points beyond an end measure to that end; a segment of no length counts as
    // the point a.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(ap - ab * t);
}

// Positive when o, a, b turn left, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Builds the hull counter-clockwise from sorted points, first the lower chain from left to right,
// then the upper one back. A new point pops those before it that don't make a strict left turn, so
// points along a side drop out.
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
    if (pts.size() < 3) return pts;
    std::sort(pts.begin(), pts.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // t stops the second pass from popping the finished lower chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so that copy is cut off.
    h.resize(k - 1);
    return h;
}

void Arc(std::vector<Vector2>& out, Vector2 c, float r, float from, float to, int steps) {
    // Both ends are included: 6 steps over a quarter turn give 7 points, 15 degrees apart.
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                  Mathf::Deg2Rad;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

}  // namespace

float FlatShapeDef::Distance(Vector2 p) const {
    Vector2 half{width * 0.5f, height * 0.5f};
    // The boxes and the circle are measured from the centre; polygon points and p stay in bottom
    // left coordinates.
    Vector2 c = p - half;
    switch (kind) {
        case FlatShapeKind::Rectangle:
            return RoundedBox(c, half, 0);
        case FlatShapeKind::RoundedRectangle:
            return RoundedBox(c, half, cornerRadius);
        case FlatShapeKind::Capsule:
            return RoundedBox(c, half, std::min(half.x, half.y));
        case FlatShapeKind::Circle: {
            if (half.x <= 0 || half.y <= 0) return 1;
            Vector2 n{c.x / half.x, c.y / half.y};
            // Exact for a true circle, an estimate for an ellipse. Scaling by the shorter half
            // keeps the change within the distance moved, which the block test in Rasterize relies
            // on.
            return (Length(n) - 1) * std::min(half.x, half.y);
        }
        case FlatShapeKind::Polygon: {
            if (points.size() < 3) return 1;
            float d = 1e30f;
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                Vector2 a = points[i], b = points[j];
                d = std::min(d, SegmentDistance(p, a, b));
                // Each edge crossed by a ray towards positive x flips inside. A level edge fails
                // the first test, so b.y - a.y is not zero in the division.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -d : d;
        }
    }
    return 1;
}

std::shared_ptr<Texture2D> FlatShapeDef::Rasterize() const {
    int w = std::max(width, 1), h = std::max(height, 1);
    auto tex = std::make_shared<Texture2D>(w, h);
    auto& px = tex->mutablePixels();
    Color32 fill = Color32::From(color);
    Color32 edge = Color32::From(outlineColor);
    auto shade = [&](int x, int y) {
        // Pixel centres, with y counted from the bottom as the points are.
        Vector2 p{x + 0.5f, (h - 1 - y) + 0.5f};
        // The soft edge lies just inside the outline, so shapes touching the picture's border
        // keep it.
        float d = Distance(p);
        // At d -0.25 a pixel is a quarter covered; from -1 inwards it is full.
        float cover = std::clamp(-d, 0.0f, 1.0f);
        if (cover <= 0) return;
        Color32 c = fill;
        if (outlineWidth > 0) {
            // With outlineWidth 2, inner goes from 0 at d -2 to 1 at d -3, blending the outline
            // into the fill over one pixel.
            float inner = std::clamp(-(d + outlineWidth), 0.0f, 1.0f);
            auto mix = [&](uint8_t a, uint8_t b) {
                // The bytes are promoted to int, so a - b can be negative.
                return static_cast<uint8_t>(std::lround(b + (a - b) * inner));
            };
            c = {mix(fill.r, edge.r), mix(fill.g, edge.g), mix(fill.b, edge.b),
                 mix(fill.a, edge.a)};
        }
        c.a = static_cast<uint8_t>(std::lround(c.a * cover));
        px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = c;
    };
    // Every distance here changes by at most the distance moved, so one sample at a block's
    // centre tells a block lying wholly outside (left clear) or wholly in the fill (the fill
    // colour) from one the edge crosses; only those are shaded pixel by pixel. Loading a stage
    // rasterizes every flat sprite, and most of their pixels lie in such blocks.
    constexpr int kBlock = 8;
    // Just over half a full block's diagonal, about 5.67, so no pixel centre in the block is
    // farther from the sample.
    const float reach = kBlock * 0.5f * 1.4143f + 0.01f;
    // The depth at which coverage is full and the outline has faded out: 3 for an outline of 2.
    const float solid = 1.0f + std::max(static_cast<float>(outlineWidth), 0.0f);
    for (int by = 0; by < h; by += kBlock) {
        int ey = std::min(by + kBlock, h);
        for (int bx = 0; bx < w; bx += kBlock) {
            int ex = std::min(bx + kBlock, w);
            // Rows count from the top but shapes from the bottom: in a picture 16 high, the first
            // block spans rows 0 to 7 and its centre is at y 12.
            Vector2 centre{(bx + ex) * 0.5f, h - (by + ey) * 0.5f};
            float d = Distance(centre);
            if (d >= reach) continue;
            // Even the pixel nearest the edge must be deep enough; without an outline that takes d
            // of about -6.67 or less.
            bool filled = d + reach <= -solid;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    if (filled)
                        px[static_cast<size_t>(y) * static_cast<size_t>(w) +
                           static_cast<size_t>(x)] = fill;
                    else
                        shade(x, y);
                }
            }
        }
    }
    tex->Apply();
    return tex;
}

std::vector<Vector2> FlatShapeDef::ConvexOutline() const {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    std::vector<Vector2> out;
    switch (kind) {
        case FlatShapeKind::Rectangle:
            return {{0, 0}, {w, 0}, {w, h}, {0, h}};
        case FlatShapeKind::RoundedRectangle:
        case FlatShapeKind::Capsule: {
            float r = kind == FlatShapeKind::Capsule
                          ? std::min(w, h) * 0.5f
                          : std::clamp(cornerRadius, 0.0f, std::min(w, h) * 0.5f);
            // The arcs run counter-clockwise from the bottom right corner, and the gaps between
            // them are the straight sides. They give 28 points, with repeats where arcs meet or
            // the radius is zero.
            Arc(out, {w - r, r}, r, -90, 0, 6);
            Arc(out, {w - r, h - r}, r, 0, 90, 6);
            Arc(out, {r, h - r}, r, 90, 180, 6);
            Arc(out, {r, r}, r, 180, 270, 6);
            return out;
        }
        case FlatShapeKind::Circle:
            // Stops at 31, as a point at 32 would repeat the first.
            for (int i = 0; i < 32; ++i) {
                float a = static_cast<float>(i) / 32.0f * 2 * Mathf::PI;
                out.push_back(
                    {w * 0.5f + std::cos(a) * w * 0.5f, h * 0.5f + std::sin(a) * h * 0.5f});
            }
            return out;
        case FlatShapeKind::Polygon:
            // A concave polygon is filled out to its hull, so the outline can take in points that
            // Distance puts outside. Fewer than three points come back unchanged.
            return Hull(points);
    }
    return out;
}
