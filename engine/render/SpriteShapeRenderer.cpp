/*
 * Draws the outline held by the controller on the same object as filled triangles, then as a band
 * along its edge. The triangulation is cached and redone when the spline's version differs from
 * the one last cut, while transform and colours are applied at each draw. The cached triangles are
 * indices into the spline's points, so a change of points without a new version would leave them
 * out of step.
 */
#include "engine/render/SpriteShapeRenderer.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/WorldDrawContext.h"

namespace {

// Signed area, positive for counter-clockwise order: the square (0,0), (1,0), (1,1), (0,1) gives 1
// and its reverse gives -1.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so a triangle that
// merely touches another corner is refused as an ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 o, Vector2 u, Vector2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

void SpriteShapeRenderer::Reflect(TypeBuilder<SpriteShapeRenderer>& b) {
    b.Base<Renderer>()
        .Field("color", &SpriteShapeRenderer::color_)
        .Field("maskInteraction", &SpriteShapeRenderer::maskInteraction_);
}

// Cuts off ears: it looks for a convex corner whose triangle holds no other corner, stores that
// triangle, removes the corner and starts over. A counter-clockwise square 0, 1, 2, 3 first yields
// (3, 0, 1), and the remaining 1, 2, 3 become the last triangle.
std::vector<int> SpriteShapeRenderer::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> out;
    size_t n = polygon.size();
    if (n < 3) return out;
    std::vector<int> idx(n);
    for (size_t i = 0; i < n; ++i) idx[i] = static_cast<int>(i);
    // The convexity and inside tests below need counter-clockwise order. Only the index list is
    // reversed, so the results still refer to the polygon as passed in.
    if (Area(polygon) < 0) std::reverse(idx.begin(), idx.end());
    size_t guard = 0;
    // Each pass removes one corner, cut or dropped, so the loop ends after n - 3 passes, well
    // within the guard.
    while (idx.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i],
                ic = idx[(i + 1) % idx.size()];
            Vector2 a = polygon[static_cast<size_t>(ia)], b = polygon[static_cast<size_t>(ib)],
                    c = polygon[static_cast<size_t>(ic)];
            float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (cross <= 1e-9f) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (int k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                if (InTriangle(polygon[static_cast<size_t>(k)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A self-crossing outline has no ear left; drop a corner and go on.
        if (!clipped) idx.erase(idx.begin());
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

// Caches the lookup, and repeats it when nothing was found before or the found controller has been
// destroyed.
SpriteShapeController* SpriteShapeRenderer::Controller() const {
    if (!controller_ || controller_->IsDestroyed())
        controller_ = GetComponent<SpriteShapeController>();
    return controller_;
}

bool SpriteShapeRenderer::HasContent() const {
    SpriteShapeController* c = Controller();
    return c && c->spline().GetPointCount() >= 3 && color_.a > 0;
}

Rect SpriteShapeRenderer::WorldBounds() const {
    SpriteShapeController* c = Controller();
    if (!c || c->spline().points().empty()) return {};
    const Matrix2D& m = transform()->localToWorldMatrix();
    Vector2 first = m.MultiplyPoint(c->spline().points()[0]);
    float x0 = first.x, x1 = x0, y0 = first.y, y1 = y0;
    for (Vector2 p : c->spline().points()) {
        Vector2 w = m.MultiplyPoint(p);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
    }
    // edgeWidth is already in world units, so the margin is added after the transform and not
    // scaled by it.
    float e = c->spriteShape() ? c->spriteShape()->edgeWidth : 0;
    return {x0 - e, y0 - e, x1 - x0 + 2 * e, y1 - y0 + 2 * e};
}

void SpriteShapeRenderer::Draw(WorldDrawContext& ctx) {
    SpriteShapeController* c = Controller();
    if (!c) return;
    const auto& pts = c->spline().points();
    if (pts.size() < 3) return;
    // cutVersion_ starts at 0 and a spline's version at 1, so the first draw cuts the fill.
    if (cutVersion_ != c->spline().version()) {
        triangles_ = Triangulate(pts);
        cutVersion_ = c->spline().version();
    }
    Color fill = Color::white(), edge = Color::black();
    // Without a sprite shape the width stays 0, so only a white fill tinted by color_ is drawn.
    float edgeWidth = 0;
    if (const SpriteShape* shape = c->spriteShape().get()) {
        fill = shape->fillColor;
        edge = shape->edgeColor;
        edgeWidth = shape->edgeWidth;
    }
    const Matrix2D& m = transform()->localToWorldMatrix();
    Color32 fillColor = Color32::From(fill * color_);
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        WorldVertex v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = {
                m.MultiplyPoint(pts[static_cast<size_t>(triangles_[t + static_cast<size_t>(k)])]),
                {0, 0},
                fillColor};
        ctx.AddConvex(nullptr, v, 3, maskInteraction_);
    }
    if (edgeWidth <= 0) return;
    Color32 edgeColor = Color32::From(edge * color_);
    size_t n = pts.size();
    // The band is built from world points, so its width does not change with the object's scale.
    std::vector<Vector2> world(n);
    for (size_t i = 0; i < n; ++i) world[i] = m.MultiplyPoint(pts[i]);
    float half = edgeWidth * 0.5f;
    std::vector<Vector2> outer(n), inner(n);
    for (size_t i = 0; i < n; ++i) {
        // The outline is closed, so indices wrap: with 4 points, the neighbours of point 0 are 3
        // and 1.
        Vector2 prev = world[(i + n - 1) % n], cur = world[i], next = world[(i + 1) % n];
        Vector2 dIn = (cur - prev).normalized(), dOut = (next - cur).normalized();
        Vector2 offset = LineRenderer::MitreOffset(dIn, dOut, half);
        outer[i] = cur + offset;
        inner[i] = cur - offset;
    }
    // One quad per side, the last one leading back to point 0. Neighbouring quads share the same
    // mitred corners, so the band has no gaps at the joints.
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        WorldVertex q[4] = {{inner[i], {0, 0}, edgeColor},
                            {inner[j], {0, 0}, edgeColor},
                            {outer[j], {0, 0}, edgeColor},
                            {outer[i], {0, 0}, edgeColor}};
        ctx.AddConvex(nullptr, q, 4, maskInteraction_);
    }
}
