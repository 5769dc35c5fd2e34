/*
 * Sends world-space polygons to the draw list, transforming positions on the way and cutting them
 * by mask outlines when asked. Unmasked shapes go straight through; masked quads become four
 * vertices and join the convex path, where ClipHalfPlane trims them one mask edge at a time. The
 * clipping relies on convex, counter-clockwise outlines. Working buffers are members reused
 * between calls, so their contents mean nothing once a call returns.
 */
#include "engine/render/WorldDrawContext.h"

#include "engine/render/DrawList.h"

namespace {

// Which side of the directed edge a->b p is on; positive is left (inside a CCW outline).
float Side(Vector2 a, Vector2 b, Vector2 p) {
    // For a = (0, 0), b = (2, 0), p = (1, 1) this is 2 * 1 - 0 * 1 = 2. The size grows in
    // proportion to the distance from the line, which lets ClipHalfPlane find crossings from it.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

WorldVertex Lerp(const WorldVertex& p, const WorldVertex& q, float t) {
    // The added half rounds to nearest: from 10 to 13 at t = 0.5 gives 11.5 + 0.5 = 12.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t + 0.5f); };
    return {Vector2::LerpUnclamped(p.position, q.position, t),
            Vector2::LerpUnclamped(p.uv, q.uv, t),
            {mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b),
             mix(p.color.a, q.color.a)}};
}

// Keeps the part of poly on the inner (keepLeft) or outer side of the line a->b.
void ClipHalfPlane(const std::vector<WorldVertex>& poly, Vector2 a, Vector2 b, bool keepLeft,
                   std::vector<WorldVertex>& out) {
    // out is emptied before poly is read, so the two must be different vectors.
    out.clear();
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const WorldVertex& p = poly[i];
        const WorldVertex& q = poly[(i + 1) % n];
        float sp = Side(a, b, p.position), sq = Side(a, b, q.position);
        // Flipping both signs makes the right side count as inside, so one loop serves both cases.
        if (!keepLeft) {
            sp = -sp;
            sq = -sq;
        }
        bool pin = sp >= 0, qin = sq >= 0;
        if (pin) out.push_back(p);
        // The edge crosses the line, so one side value is negative and the other is not, and the
        // divisor can't be zero. With sp = 3 and sq = -1, t = 3 / 4, three quarters of the way to
        // q.
        if (pin != qin) out.push_back(Lerp(p, q, sp / (sp - sq)));
    }
    if (out.size() < 3) out.clear();
}

}  // namespace

// The list and the masks are held by reference and must outlive this context; the matrix is
// copied.
WorldDrawContext::WorldDrawContext(DrawList& list, const Matrix2D& worldToDraw, float pixelsPerUnit,
                                   const std::vector<std::vector<Vector2>>& masks)
    : list_(list), worldToDraw_(worldToDraw), pixelsPerUnit_(pixelsPerUnit), masks_(masks) {}

void WorldDrawContext::Emit(const Texture2D* texture, const WorldVertex* v, int count) {
    RenderVertex* out = list_.AddFan(texture, count);
    if (!out) return;
    for (int i = 0; i < count; ++i) {
        out[i].position = worldToDraw_.MultiplyPoint(v[i].position);
        out[i].color = v[i].color;
        out[i].uv = v[i].uv;
    }
}

void WorldDrawContext::AddQuad(const Texture2D* texture, const Vector2 corners[4], Rect uv,
                               Color32 color, SpriteMaskInteraction mask) {
    if (mask == SpriteMaskInteraction::None) {
        RenderVertex* out = list_.AddQuad(texture);
        // Texture rows run from the top while world y runs up, so the bottom corners take yMax.
        const Vector2 uvs[4] = {
            {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
        for (int i = 0; i < 4; ++i) {
            out[i].position = worldToDraw_.MultiplyPoint(corners[i]);
            out[i].color = color;
            out[i].uv = uvs[i];
        }
        return;
    }
    WorldVertex v[4] = {{corners[0], {uv.x, uv.yMax()}, color},
                        {corners[1], {uv.xMax(), uv.yMax()}, color},
                        {corners[2], {uv.xMax(), uv.y}, color},
                        {corners[3], {uv.x, uv.y}, color}};
    AddConvex(texture, v, 4, mask);
}

void WorldDrawContext::AddConvex(const Texture2D* texture, const WorldVertex* vertices, int count,
                                 SpriteMaskInteraction mask) {
    if (count < 3) return;
    if (mask == SpriteMaskInteraction::None) {
        Emit(texture, vertices, count);
        return;
    }
    if (mask == SpriteMaskInteraction::VisibleInsideMask) {
        // Each mask clips a fresh copy of the polygon, and whatever survives all its edges is
        // drawn. Without masks nothing is drawn.
        for (const auto& outline : masks_) {
            if (outline.size() < 3) continue;
            scratchA_.assign(vertices, vertices + count);
            for (size_t e = 0; e < outline.size() && !scratchA_.empty(); ++e) {
                ClipHalfPlane(scratchA_, outline[e], outline[(e + 1) % outline.size()], true,
                              scratchB_);
                scratchA_.swap(scratchB_);
            }
            if (!scratchA_.empty())
                Emit(texture, scratchA_.data(), static_cast<int>(scratchA_.size()));
        }
        return;
    }
    // Outside every mask: cut away each mask in turn, keeping what lies beyond each edge.
    pieces_.assign(1, std::vector<WorldVertex>(vertices, vertices + count));
    // A square mask inside a larger quad leaves four pieces, one for each edge.
    for (const auto& outline : masks_) {
        if (outline.size() < 3) continue;
        nextPieces_.clear();
        for (auto& piece : pieces_) {
            scratchA_ = piece;
            for (size_t e = 0; e < outline.size() && !scratchA_.empty(); ++e) {
                Vector2 a = outline[e], b = outline[(e + 1) % outline.size()];
                // The part beyond this edge is outside the mask and is kept; only the part within
                // goes on to the next edge, so pieces don't overlap. What remains after the last
                // edge lies inside the mask and is dropped.
                ClipHalfPlane(scratchA_, a, b, false, piece_);
                if (!piece_.empty()) nextPieces_.push_back(piece_);
                ClipHalfPlane(scratchA_, a, b, true, scratchB_);
                scratchA_.swap(scratchB_);
            }
        }
        // The next mask cuts only what this one left.
        pieces_.swap(nextPieces_);
    }
    for (auto& piece : pieces_) Emit(texture, piece.data(), static_cast<int>(piece.size()));
}
