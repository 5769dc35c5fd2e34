/*
 * Turns a sprite, its transform and a draw mode into textured quads for the draw context. Bounds
 * and drawing both start from the same local rectangle around the pivot. Draw first offers that
 * rectangle to the material's shader; if that declines, it is cut up by mode and each piece goes
 * through one emit callback, which applies the matrix, tint and mask setting.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteShaders.h"
#include "engine/render/WorldDrawContext.h"

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& b) {
    b.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("drawMode", &SpriteRenderer::drawMode_)
        .Field("size", &SpriteRenderer::size_)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction_);
}

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_ ? sprite_->size() : Vector2{};
    return size_;
}

namespace {
// Places the pivot at the origin: a 2 by 4 sprite with normalized pivot (0.5, 0) gives x -1, y 0,
// width 2, height 4.
Rect LocalRect(const Sprite& s, SpriteDrawMode mode, Vector2 size) {
    Vector2 pivot = s.normalizedPivot();
    Vector2 sz = mode == SpriteDrawMode::Simple ? s.size() : size;
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}
}  // namespace

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite_) return {};
    Rect r = LocalRect(*sprite_, drawMode_, size_);
    const Matrix2D& m = transform()->localToWorldMatrix();
    Vector2 c[4] = {m.MultiplyPoint({r.x, r.y}), m.MultiplyPoint({r.xMax(), r.y}),
                    m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.x, r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // A rotated rectangle can have its extremes at any corner, so all four are compared.
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(WorldDrawContext& ctx) {
    if (!sprite_) return;
    const Sprite& s = *sprite_;
    // Copied, not referenced, because a flip is multiplied into it below.
    Matrix2D m = transform()->localToWorldMatrix();
    // Flipping mirrors the drawing about the object's origin.
    if (flipX_ || flipY_)
        m = m * Matrix2D{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, 0, 0};
    Color32 color = Color32::From(color_);
    const Texture2D* tex = s.texture().get();
    auto emit = [&](Rect area, Rect uv) {
        Vector2 corners[4] = {
            m.MultiplyPoint({area.x, area.y}), m.MultiplyPoint({area.xMax(), area.y}),
            m.MultiplyPoint({area.xMax(), area.yMax()}), m.MultiplyPoint({area.x, area.yMax()})};
        ctx.AddQuad(tex, corners, uv, color, maskInteraction_);
    };
    Rect r = LocalRect(s, drawMode_, size_);
    // True means the shader has already drawn the sprite, so the plain path must not draw it
    // again.
    if (sharedMaterial_ &&
        SpriteShaders::Draw(*sharedMaterial_, s, r, m, color_, maskInteraction_, ctx))
        return;
    // Converts texture pixels to world units: at 100 pixels per unit, a 20 pixel border is 0.2
    // units wide.
    float unitsPerPixel = 1.0f / s.pixelsPerUnit();
    switch (drawMode_) {
        case SpriteDrawMode::Simple:
            emit(r, s.uv());
            break;
        case SpriteDrawMode::Sliced:
            SpriteGeometry::Sliced(&s, r, unitsPerPixel, true, emit);
            break;
        case SpriteDrawMode::Tiled:
            SpriteGeometry::Tiled(&s, r, unitsPerPixel, emit);
            break;
    }
}
