/*
 * Turns a sprite, or a plain coloured rectangle, into quads or one polygon for the canvas to draw.
 * Populate works out the area and the texture rectangle, then branches on the image type: simple
 * images emit one quad, sliced and tiled ones go through SpriteGeometry, and filled ones pass to
 * PopulateFilled, which cuts straight fills itself and leaves the radial ones to PopulateRadial.
 * Size, texture and uv all come from activeSprite, so an override sprite changes the picture and
 * the preferred size together.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace {

// Shrinks one side of r to reach the aspect (width over height) and centres the result. A 200 by
// 100 area with aspect 1 becomes 100 by 100, moved 50 to the right. An empty area or a
// non-positive aspect returns r unchanged, which also avoids dividing by zero.
Rect Fit(Rect r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// Where a ray from c at angle a (degrees) leaves the rectangle r (c inside or on its edge).
Vector2 Exit(Vector2 c, float a, Rect r) {
    float dx = std::cos(a * Mathf::Deg2Rad), dy = std::sin(a * Mathf::Deg2Rad);
    // t ends as the distance to the nearest edge the ray heads for. Directions below 1e-6 count as
    // parallel to an edge pair: the float cosine of 90 degrees is not exactly zero, and dividing
    // by it would give a meaningless distance.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::Reflect(TypeBuilder<Image>& b) {
    b.Base<Graphic>()
        .Field("sprite", &Image::sprite_)
        .Field("imageType", &Image::type_)
        .Field("preserveAspect", &Image::preserveAspect_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

// Both densities fall back to 100, so the result is 1 without a sprite and a canvas. A sprite of
// 200 pixels per unit against a reference of 100 gives 2, and 64 of its pixels then prefer 32
// canvas units.
float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite().get();
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100;
    return (s ? s->pixelsPerUnit() : 100) / reference;
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite().get();
    return s ? s->rect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite().get();
    return s ? s->rect().height / pixelsPerUnit() : 0;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite().get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // The anchors must meet first: only then is the size delta the full size and not an addition
    // to the span between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void Image::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Sprite* s = activeSprite().get();
    const Texture2D* tex = s ? s->texture().get() : nullptr;
    Rect r = rt->rect();
    Rect uv = s ? s->uv() : Rect{0, 0, 1, 1};
    auto emit = [&](Rect area, Rect u) { ctx.AddQuad(tex, area, u, color_); };
    // The multiplier affects only sliced and tiled images; at 2 each sprite pixel covers half as
    // many canvas units.
    float unitsPerPixel = 1.0f / (pixelsPerUnit() * pixelsPerUnitMultiplier_);
    switch (type_) {
        case Type::Simple:
            if (preserveAspect_ && s && s->rect().height > 0)
                r = Fit(r, s->rect().width / s->rect().height);
            emit(r, uv);
            break;
        case Type::Sliced:
            SpriteGeometry::Sliced(s, r, unitsPerPixel, fillCenter_, emit);
            break;
        case Type::Tiled:
            SpriteGeometry::Tiled(s, r, unitsPerPixel, emit);
            break;
        case Type::Filled:
            // The area is fitted before it is cut, so fillAmount is a fraction of the visible
            // picture and not of the whole rectangle.
            if (preserveAspect_ && s && s->rect().height > 0)
                r = Fit(r, s->rect().width / s->rect().height);
            PopulateFilled(ctx, r, uv);
            break;
    }
}

void Image::PopulateFilled(UiDrawContext& ctx, Rect r, Rect uv) {
    if (fillAmount_ <= 0) return;
    const Texture2D* tex = activeSprite() ? activeSprite()->texture().get() : nullptr;
    if (fillMethod_ == FillMethod::Horizontal) {
        // Area and uv are cut by the same fraction from the same side, so the picture is
        // uncovered, not squeezed. At 0.25 from the right, a 200 wide area keeps its last 50 units
        // and the last quarter of the uv width. An origin other than Right fills from the left.
        float w = r.width * fillAmount_;
        bool fromRight = fillOrigin_ == static_cast<int>(OriginHorizontal::Right);
        Rect area{fromRight ? r.xMax() - w : r.x, r.y, w, r.height};
        Rect u{fromRight ? uv.xMax() - uv.width * fillAmount_ : uv.x, uv.y, uv.width * fillAmount_,
               uv.height};
        ctx.AddQuad(tex, area, u, color_);
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        float h = r.height * fillAmount_;
        bool fromTop = fillOrigin_ == static_cast<int>(OriginVertical::Top);
        Rect area{r.x, fromTop ? r.yMax() - h : r.y, r.width, h};
        // v runs downwards: the bottom of the picture is the end of the uv rectangle.
        Rect u{uv.x, fromTop ? uv.y : uv.yMax() - uv.height * fillAmount_, uv.width,
               uv.height * fillAmount_};
        ctx.AddQuad(tex, area, u, color_);
        return;
    }
    PopulateRadial(ctx, r, uv);
}

// Builds the outline from the pivot c, the point where the starting ray leaves the rectangle, the
// corners swept over, and the point where the final ray leaves. Angles are in degrees,
// counterclockwise from the positive x axis.
void Image::PopulateRadial(UiDrawContext& ctx, Rect r, Rect uv) {
    Vector2 c;
    float lo = 0, range = 360;
    int o = fillOrigin_;
    if (fillMethod_ == FillMethod::Radial90) {
        range = 90;
        // Lower angle of the quarter turn that faces into the rectangle from each corner: 0 to 90
        // from the bottom left, -90 to 0 from the top left. The order must match corners and
        // Origin90.
        static const float kLo[4] = {0, -90, 180, 90};
        Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        o = std::clamp(o, 0, 3);
        c = corners[o];
        lo = kLo[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        range = 180;
        // Here the same angles open half turns from the middle of an edge, in Origin180 order: the
        // bottom edge looks from 0 to 180, the left one from -90 to 90.
        static const float kLo[4] = {0, -90, 180, 90};
        Vector2 mids[4] = {{r.center().x, r.y},
                           {r.x, r.center().y},
                           {r.center().x, r.yMax()},
                           {r.xMax(), r.center().y}};
        o = std::clamp(o, 0, 3);
        c = mids[o];
        lo = kLo[o];
    } else {
        static const float kStart[4] = {-90, 0, 90, 180};
        c = r.center();
        lo = kStart[std::clamp(o, 0, 3)];
    }
    float sweep = range * fillAmount_;
    float start, dir;
    if (fillMethod_ == FillMethod::Radial360) {
        start = lo;
        dir = fillClockwise_ ? -1.0f : 1.0f;
    } else {
        // A clockwise fill starts at the upper end of the range and runs down, so from the bottom
        // left corner it goes from 90 towards 0.
        start = fillClockwise_ ? lo + range : lo;
        dir = fillClockwise_ ? -1.0f : 1.0f;
    }
    auto toUv = [&](Vector2 p) {
        float fx = r.width != 0 ? (p.x - r.x) / r.width : 0,
              fy = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv.x + uv.width * fx, uv.y + uv.height * (1 - fy)};
    };
    std::vector<UiVertex> poly;
    poly.push_back({c, toUv(c), Color::white()});
    poly.push_back({Exit(c, start, r), {}, Color::white()});
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 p : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()},
                      Vector2{r.x, r.yMax()}}) {
        Vector2 d = p - c;
        // With Radial90 the pivot is itself a corner and has no direction from c, so it is left
        // out here.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start to this corner. Adding 720 keeps the value positive
        // before fmod, whichever way the sweep runs. Clockwise from 90, a corner at 45 gives 765,
        // hence 45.
        float along = std::fmod((a - start) * dir + 720.0f, 360.0f);
        // Corners at either end of the sweep are dropped because the Exit points already stand
        // there, and doubles would make empty triangles.
        if (along > 1e-4f && along < sweep - 1e-4f) corners.push_back({along, p});
    }
    // The corners were visited counterclockwise from the bottom left; the outline needs them in
    // the order the sweep meets them.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& x, const Corner& y) { return x.along < y.along; });
    for (const Corner& k : corners) poly.push_back({k.p, {}, Color::white()});
    poly.push_back({Exit(c, start + dir * sweep, r), {}, Color::white()});
    const Texture2D* tex = activeSprite() ? activeSprite()->texture().get() : nullptr;
    // Replaces the placeholder uvs and white given above, once all positions are known.
    for (auto& v : poly) {
        v.uv = toUv(v.position);
        v.color = color_;
    }
    ctx.AddConvex(tex, poly.data(), static_cast<int>(poly.size()));
}
