/*
 * Draws a texture, or a camera's view, into the element's rectangle. Populate is the way in: with
 * a camera set it hands over to PopulateCamera, otherwise it cuts uvRect_ at whole texture repeats
 * and adds one quad per piece. The camera path maps CameraView's world rectangle onto the
 * element's rectangle and narrows the draw list's clip while the camera draws, then puts the old
 * clip back. Both paths take the rectangle from the RectTransform and draw nothing without one.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/data/DataCodecs.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace {
// The largest number of repeats along one axis that Populate cuts into pieces, which bounds its
// loops to 64 * 64 quads.
constexpr int kMaxRepeats = 64;

// The codec reads a rectangle as {"x", "y", "width", "height"} (missing keys keep their value).
struct RectField {
    static bool Read(Rect& f, const ordered_json& v, FieldReadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error(std::string("expected a rectangle {x, y, width, height}, found ") +
                      v.type_name());
            return false;
        }
        // Filled as a copy, so an error in a later key leaves f untouched: {"x": 2, "width": "a"}
        // reports the width and does not keep the 2 either.
        Rect r = f;
        for (auto [key, dst] :
             {std::pair{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}) {
            auto it = v.find(key);
            if (it == v.end()) continue;
            if (!it->is_number()) {
                ctx.Error(std::string("\"") + key + "\" must be a number");
                return false;
            }
            *dst = it->get<float>();
        }
        f = r;
        return true;
    }
};
}  // namespace

// uvRect gets a hand-built FieldInfo that reads through RectField. Its functions cast a plain
// void*, so obj must be the address of the RawImage itself.
void RawImage::Reflect(TypeBuilder<RawImage>& b) {
    b.Base<Graphic>().Field("texture", &RawImage::texture_).Field("camera", &RawImage::camera_);
    FieldInfo f;
    f.name = "uvRect";
    f.type = typeid(Rect);
    f.read = [](void* obj, const ordered_json& v, FieldReadContext& ctx) {
        RectField::Read(static_cast<RawImage*>(obj)->uvRect_, v, ctx);
    };
    f.write = [](const void* obj, ordered_json& out) {
        Rect r = static_cast<const RawImage*>(obj)->uvRect_;
        out = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    };
    f.address = [](void* obj) -> void* { return &static_cast<RawImage*>(obj)->uvRect_; };
    b.info().fields.push_back(std::move(f));
}

// Texture pixels times the fraction shown: 256 pixels with a uvRect width of 0.5 ask for 128, with
// 2 for 512.
float RawImage::preferredWidth() const {
    return texture_ ? static_cast<float>(texture_->width()) * uvRect_.width : 0;
}
float RawImage::preferredHeight() const {
    return texture_ ? static_cast<float>(texture_->height()) * uvRect_.height : 0;
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // The anchors must meet before the size is set, because sizeDelta comes on top of what they
    // span. Left at 0 and 1 in a parent 800 wide, a 256 pixel texture would end up 1056 wide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::Awake() {
    Graphic::Awake();
    // A camera that came in through the reflected field did not pass SetCamera, so it is told
    // here.
    if (camera_) camera_->SetRendersToImage(true);
}

void RawImage::SetCamera(Camera* camera) {
    camera_ = camera;
    if (camera) camera->SetRendersToImage(true);
}

Rect RawImage::CameraView() const {
    RectTransform* rt = rectTransform();
    if (!camera_ || !rt) return {};
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return {};
    Vector3 p = camera_->transform()->position();
    // A size of 5 gives a view 10 units tall; a 200 x 100 rectangle makes it 20 wide, centred on
    // the camera's position.
    float h = 2 * camera_->orthographicSize(), w = h * r.width / r.height;
    return {p.x - w / 2, p.y - h / 2, w, h};
}

// Expects Populate to have checked camera_ and the RectTransform, as both are used here without a
// test.
void RawImage::PopulateCamera(UiDrawContext& ctx) {
    RenderModule* render = RenderModule::Current();
    if (!render || !camera_->isActiveAndEnabled()) return;
    Rect r = rectTransform()->rect();
    Rect view = CameraView();
    if (view.width <= 0 || view.height <= 0) return;
    // The view's world rectangle onto the image's own rectangle, then on to draw pixels.
    float sx = r.width / view.width, sy = r.height / view.height;
    // Scale, then shift: with a view from x -10, 20 wide, and a rectangle from -100, 200 wide, sx
    // is 10 and the shift 0, so world x 10 lands on the right edge at 100.
    Matrix2D viewToLocal{sx, 0, 0, sy, r.x - view.x * sx, r.y - view.y * sy};
    Matrix2D worldToDraw = ctx.localToDraw() * viewToLocal;

    DrawList& list = ctx.list();
    // The rectangle on the screen, in draw pixels (from the top left), inside any clip in force.
    Rect onScreen = rectTransform()->worldRect();
    // worldRect counts y upwards, the list downwards: in a list 600 high, a rectangle from y 100
    // to 150 gets its clip at 600 - 150 = 450.
    Rect clip{onScreen.x, static_cast<float>(list.height()) - onScreen.yMax(), onScreen.width,
              onScreen.height};
    const Rect* outer = list.clip();
    Rect saved = outer ? *outer : Rect{};
    bool wasClipped = outer != nullptr;
    if (wasClipped) {
        float x0 = std::max(clip.x, saved.x), y0 = std::max(clip.y, saved.y);
        float x1 = std::min(clip.xMax(), saved.xMax()), y1 = std::min(clip.yMax(), saved.yMax());
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Leaves before the clip is changed, so there is nothing to restore.
    if (clip.width <= 0 || clip.height <= 0) return;
    list.SetClip(&clip);
    // Marks where the camera's vertices begin, so that the tint below leaves earlier elements'
    // vertices alone.
    size_t first = list.vertices().size();
    // The determinant is the scale of areas, so its root is pixels per world unit: 10 by 10 gives
    // 100, then 10. The sign is dropped because a flipped axis makes it negative.
    float ppu = std::fabs(worldToDraw.Determinant());
    render->DrawCameraView(*camera_, view, worldToDraw, std::sqrt(ppu));
    list.MultiplyColors(first, ctx.Final(color_));
    list.SetClip(wasClipped ? &saved : nullptr);
}

void RawImage::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (camera_) {
        PopulateCamera(ctx);
        return;
    }
    Rect r = rt->rect();
    const Texture2D* tex = texture_.get();
    Rect uv = uvRect_;
    // toX and toY divide by these.
    if (uv.width == 0 || uv.height == 0) return;
    // Cut the rectangle where the texture repeats, so every piece samples inside 0..1.
    float u0 = std::min(uv.x, uv.xMax()), u1 = std::max(uv.x, uv.xMax());
    float v0 = std::min(uv.y, uv.yMax()), v1 = std::max(uv.y, uv.yMax());
    // The range of texture repeats touched: u from 0.5 to 2.5 gives i0 = 0 and i1 = 3, so three
    // pieces that are 0.5, 1 and 0.5 wide.
    int i0 = static_cast<int>(std::floor(u0)), i1 = static_cast<int>(std::ceil(u1));
    int j0 = static_cast<int>(std::floor(v0)), j1 = static_cast<int>(std::ceil(v1));
    if ((i1 - i0) * (j1 - j0) > kMaxRepeats * kMaxRepeats || i1 - i0 > kMaxRepeats ||
        j1 - j0 > kMaxRepeats) {
        // Too many repeats to cut: the whole texture is stretched once over the rectangle.
        ctx.AddQuad(tex, r, {0, 0, 1, 1}, color_);
        return;
    }
    // Dividing by the signed width makes a mirrored uvRect run backwards: with x 1 and width -1, u
    // = 1 falls on the left edge and u = 0 on the right.
    auto toX = [&](float u) { return r.x + (u - uv.x) / uv.width * r.width; };
    auto toY = [&](float v) { return r.y + (v - uv.y) / uv.height * r.height; };
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            float a0 = std::max(u0, static_cast<float>(i)),
                  a1 = std::min(u1, static_cast<float>(i + 1));
            float b0 = std::max(v0, static_cast<float>(j)),
                  b1 = std::min(v1, static_cast<float>(j + 1));
            if (a1 <= a0 || b1 <= b0) continue;
            float x0 = toX(a0), x1 = toX(a1), y0 = toY(b0), y1 = toY(b1);
            Rect area{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
            // Texture v runs downwards; uvRect's v runs upwards.
            float fa0 = a0 - static_cast<float>(i), fa1 = a1 - static_cast<float>(i);
            float fb0 = b0 - static_cast<float>(j), fb1 = b1 - static_cast<float>(j);
            // Relative to this repeat and turned over: the bottom quarter, fb0 = 0 to fb1 = 0.25,
            // becomes v 0.75 to 1.
            Rect u{fa0, 1 - fb1, fa1 - fa0, fb1 - fb0};
            // area has a positive size even when mirrored, so the mirroring goes into the texture
            // rectangle: x 0.25, width 0.5 becomes x 0.75, width -0.5.
            if (uv.width < 0) u = {u.xMax(), u.y, -u.width, u.height};
            if (uv.height < 0) u = {u.x, u.yMax(), u.width, -u.height};
            ctx.AddQuad(tex, area, u, color_);
        }
    }
}
