/*
 * Turns an outline into convex counter-clockwise polygons. Decompose cleans the points, fixes
 * their winding and returns early if the result is already convex and small. Otherwise it clips
 * triangles off a ring of point indices and greedily merges pieces that share an edge. The helpers
 * rely on the winding set at the start: a positive Cross means a left turn, hence a convex corner.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace {

// Points closer together than this count as one.
constexpr float kWeld = 1e-4f;

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Welds near-equal neighbours, including the last point against the first, then removes corners
// that do not turn. Fewer than three points may remain, which the caller must check.
std::vector<Vector2> Clean(const std::vector<Vector2>& in) {
    std::vector<Vector2> p;
    for (Vector2 q : in) {
        if (!p.empty() && (q - p.back()).sqrMagnitude() < kWeld * kWeld) continue;
        p.push_back(q);
    }
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() < kWeld * kWeld) p.pop_back();
    // Collinear points add nothing and upset the ear test.
    bool removed = true;
    while (removed && p.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // Dividing by both edge lengths leaves the sine of the turning angle, so the test does
            // not depend on the outline's size. The floor avoids dividing by zero.
            float scale = std::max((b - a).magnitude() * (c - b).magnitude(), 1e-12f);
            if (std::fabs(Cross(a, b, c)) / scale < 1e-5f) {
                // The next point slides into slot i and is skipped by ++i; the outer loop passes
                // again until nothing is removed, which also catches corners that became straight.
                p.erase(p.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    return p;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Allows right turns down to -1e-6, so rounding does not reject a merge that leaves a nearly
// straight corner.
bool Convex(const std::vector<int>& poly, const std::vector<Vector2>& p) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        if (Cross(p[static_cast<size_t>(poly[i])], p[static_cast<size_t>(poly[(i + 1) % n])],
                  p[static_cast<size_t>(poly[(i + 2) % n])]) < -1e-6f)
            return false;
    }
    return true;
}

// Merges b into a across their shared edge, when they have one; empty otherwise.
std::vector<int> Merge(const std::vector<int>& a, const std::vector<int>& b) {
    // Both pieces run counter-clockwise, so a shared edge appears as u, v in one and v, u in the
    // other. Merging {0,1,2} with {0,2,3} matches 2-0 against 0-2: a gives 0, 1, 2, then b adds 3,
    // for {0,1,2,3}.
    size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        int u = a[i], v = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            // a up to u, then b's other points from after u round to before v, then v onward.
            std::vector<int> merged;
            for (size_t k = 0; k <= i; ++k) merged.push_back(a[k]);
            for (size_t k = 2; k < nb; ++k) merged.push_back(b[(j + k) % nb]);
            for (size_t k = i + 1; k < na; ++k) merged.push_back(a[k]);
            return merged;
        }
    }
    return {};
}

}  // namespace

std::vector<std::vector<Vector2>> PolygonDecomposition::Decompose(
    const std::vector<Vector2>& outline) {
    std::vector<Vector2> p = Clean(outline);
    if (p.size() < 3) return {};
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-8f) return {};
    // The tests below take a left turn as convex, so clockwise outlines are reversed first.
    if (area < 0) std::reverse(p.begin(), p.end());

    // Pieces hold indices into p, so Merge can match shared edges exactly instead of comparing
    // floats.
    std::vector<int> all(p.size());
    for (size_t i = 0; i < p.size(); ++i) all[i] = static_cast<int>(i);
    if (p.size() <= kMaxVertices && Convex(all, p)) return {p};

    std::vector<std::vector<int>> pieces;
    std::vector<int> ring = all;
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            Vector2 pa = p[static_cast<size_t>(a)], pb = p[static_cast<size_t>(b)],
                    pc = p[static_cast<size_t>(c)];
            // Reflex and flat corners cannot be ears.
            if (Cross(pa, pb, pc) <= 1e-9f) continue;
            bool blocked = false;
            for (int q : ring) {
                if (q == a || q == b || q == c) continue;
                Vector2 pq = p[static_cast<size_t>(q)];
                // Where an outline touches itself, a different index can have the same coordinates
                // as a corner. InTriangle would count it as inside and block the ear.
                if (pq == pa || pq == pb || pq == pc) continue;
                if (InTriangle(pq, pa, pb, pc)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            pieces.push_back({a, b, c});
            // Removing the ear's tip changes the ring, so the scan ends here and starts again from
            // the first corner.
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        // No ear: the outline crosses itself. Drop a point rather than loop forever.
        if (!clipped) ring.erase(ring.begin());
    }
    if (ring.size() == 3 && Cross(p[static_cast<size_t>(ring[0])], p[static_cast<size_t>(ring[1])],
                                  p[static_cast<size_t>(ring[2])]) > 1e-9f)
        pieces.push_back(ring);

    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                // The two ends of the shared edge are counted in both pieces: 5 + 5 - 2 = 8 still
                // fits, 6 + 5 - 2 = 9 does not.
                if (pieces[i].size() + pieces[j].size() - 2 > kMaxVertices) continue;
                std::vector<int> m = Merge(pieces[i], pieces[j]);
                if (m.empty() || !Convex(m, p)) continue;
                pieces[i] = std::move(m);
                // j is greater than i, so erasing it leaves the merged piece in place. Both loops
                // then restart, as the larger piece may now fit others.
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }

    std::vector<std::vector<Vector2>> out;
    out.reserve(pieces.size());
    for (const auto& piece : pieces) {
        std::vector<Vector2> v;
        v.reserve(piece.size());
        for (int i : piece) v.push_back(p[static_cast<size_t>(i)]);
        out.push_back(std::move(v));
    }
    return out;
}
