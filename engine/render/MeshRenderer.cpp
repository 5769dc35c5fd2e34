/*
 * Turns the glyphs of a TextMesh into textured quads in world space. The renderer holds no text of
 * its own: its queries go through Text(), which finds the component on the same object and caches
 * it. Draw requests the layout, so WorldBounds may run before one exists and has to cope with
 * that.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldDrawContext.h"

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& b) {
    b.Base<Renderer>();
}

TextMesh* MeshRenderer::Text() const {
    // Looked up again when nothing was found before or the component was destroyed, so a TextMesh
    // added later is picked up.
    if (!text_ || text_->IsDestroyed()) text_ = GetComponent<TextMesh>();
    return text_;
}

bool MeshRenderer::HasContent() const {
    TextMesh* t = Text();
    return t && !t->text().empty();
}

Rect MeshRenderer::WorldBounds() const {
    TextMesh* t = Text();
    if (!t) return {};
    // Bounds of the last layout; before the first one, a generous box around the origin.
    Rect r = t->laidOut_ ? t->localBounds() : Rect{-50, -50, 100, 100};
    const Matrix2D& m = transform()->localToWorldMatrix();
    Vector2 c[4] = {m.MultiplyPoint({r.x, r.y}), m.MultiplyPoint({r.xMax(), r.y}),
                    m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.x, r.yMax()})};
    // A rotated rectangle is no longer axis-aligned, so the box grows over all four transformed
    // corners.
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (Vector2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void MeshRenderer::Draw(WorldDrawContext& ctx) {
    TextMesh* t = Text();
    if (!t) return;
    // Glyphs are rasterized for the size the text shows at on screen.
    Vector3 s = transform()->lossyScale();
    // The larger axis decides and mirroring is ignored: scale (2, -3) at 100 pixels per unit asks
    // for 300. A zero scale counts as 1, so the layout is not asked for size 0.
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    const TextLayout& layout = t->Layout(ctx.pixelsPerUnit() * (scale > 0 ? scale : 1));
    const Matrix2D& m = transform()->localToWorldMatrix();
    Vector2 o = t->offset_;
    for (const TextGlyph& g : layout.glyphs()) {
        Rect q = g.quad;
        Vector2 corners[4] = {m.MultiplyPoint({o.x + q.x, o.y + q.y}),
                              m.MultiplyPoint({o.x + q.xMax(), o.y + q.y}),
                              m.MultiplyPoint({o.x + q.xMax(), o.y + q.yMax()}),
                              m.MultiplyPoint({o.x + q.x, o.y + q.yMax()})};
        // Atlas pixels become 0 to 1 texture coordinates: x 64 in a 256 wide atlas gives 0.25.
        float aw = static_cast<float>(g.atlas->width()), ah = static_cast<float>(g.atlas->height());
        Rect uv{g.pixels.x / aw, g.pixels.y / ah, g.pixels.width / aw, g.pixels.height / ah};
        ctx.AddQuad(g.atlas, corners, uv, Color32::From(g.color));
    }
}
