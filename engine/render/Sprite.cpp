/*
 * Builds sprites from a texture rectangle, a flat shape or a file. LoadFile reads a PNG or JSON
 * file and goes through Create or CreateShape; CreateShape itself draws the shape into a texture,
 * calls Create, and then refines the result. Values absent from a JSON file keep their defaults.
 * Some bad values are reported and replaced, while those that leave nothing to draw end the load
 * with nullptr.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/render/Texture2D.h"

namespace {

std::vector<Vector2> RectOutline(float w, float h) {
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

struct ShapeName {
    const char* name;
    FlatShapeKind kind;
};
constexpr ShapeName kShapes[] = {
    {"rectangle", FlatShapeKind::Rectangle}, {"roundedRectangle", FlatShapeKind::RoundedRectangle},
    {"circle", FlatShapeKind::Circle},       {"capsule", FlatShapeKind::Capsule},
    {"polygon", FlatShapeKind::Polygon},
};

// A missing key leaves out as it was, so callers set the default beforehand. The path is set first
// so that a problem found while reading names this key.
template <class T>
void ReadKey(const ordered_json& j, const char* key, T& out, FieldReadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    ctx.path = std::string("/") + key;
    FieldCodec<T>::Read(out, *it, ctx);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Zero, negative and NaN scales all fail the test and become 100, which keeps size() from
    // dividing by zero.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border_ = border;
    s->outline_ = RectOutline(rect.width, rect.height);
    return s;
}

std::shared_ptr<Sprite> Sprite::CreateShape(const FlatShapeDef& shape, Vector2 pivot,
                                            float pixelsPerUnit) {
    auto tex = shape.Rasterize();
    SpriteBorder border;
    if (shape.kind == FlatShapeKind::RoundedRectangle || shape.kind == FlatShapeKind::Capsule) {
        // Rounded corners stay round when the sprite is drawn sliced.
        float r = shape.kind == FlatShapeKind::Capsule
                      ? std::min(shape.width, shape.height) * 0.5f
                      : std::min(shape.cornerRadius, std::min(shape.width, shape.height) * 0.5f);
        // Half the outline lies outside the radius, so it is added before rounding up to whole
        // pixels: radius 16 with outline 3 gives 17.5, hence a border of 18. A radius above half
        // the shorter side was already capped, and a capsule uses that half directly.
        r = std::ceil(r + shape.outlineWidth * 0.5f);
        border = {r, r, r, r};
    }
    auto s =
        Create(tex, {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())},
               pivot, pixelsPerUnit, border);
    // Replaces the plain rectangle set by Create, so that masks follow the shape itself.
    s->outline_ = shape.ConvexOutline();
    s->isShape_ = true;
    return s;
}

Rect Sprite::uv() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
    // The rect is measured from the bottom but v runs from the top, so v starts at the rect's
    // upper edge. In a texture 256 high, a rect at y 64 with height 128 starts at (256 - 64 - 128)
    // / 256 = 0.25 and spans 0.5.
    return {rect_.x / tw, (th - rect_.y - rect_.height) / th, rect_.width / tw, rect_.height / th};
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& file) {
    namespace fs = std::filesystem;
    std::string ext = fs::path(file).extension().string();
    // Only this exact lower-case extension is loaded as a picture; any other file is read as JSON.
    if (ext == ".png") {
        auto tex = Texture2D::LoadPng(file);
        if (!tex) return nullptr;
        auto s = Create(
            tex, {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())});
        s->SetName(fs::path(file).stem().string());
        return s;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Can't open sprite file \"" + file + "\"");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    ordered_json j;
    if (!JsonReader::Read(text.view(), j) || !j.is_object()) {
        Log::Error("\"" + file + "\" is not a JSON object");
        return nullptr;
    }
    FieldReadContext ctx;
    ctx.file = file;
    float ppu = 100;
    Vector2 pivot{0.5f, 0.5f};
    // Kept as a list so that a wrong number of values can be told apart from a missing border.
    std::vector<float> borderValues;
    ReadKey(j, "pixelsPerUnit", ppu, ctx);
    ReadKey(j, "pivot", pivot, ctx);
    ReadKey(j, "border", borderValues, ctx);
    // A bad scale is reported but does not stop the load.
    if (ppu <= 0) {
        ctx.path = "/pixelsPerUnit";
        ctx.Error("must be positive");
        ppu = 100;
    }

    std::shared_ptr<Sprite> sprite;
    // When a file has both keys, "image" wins and the shape keys are not read.
    if (j.contains("image")) {
        std::string image;
        ReadKey(j, "image", image, ctx);
        // The picture's path is taken relative to the folder of the sprite file, not the working
        // directory.
        auto tex = Texture2D::LoadPng((fs::path(file).parent_path() / image).string());
        if (!tex) return nullptr;
        sprite =
            Create(tex, {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())},
                   pivot, ppu);
    } else if (j.contains("shape")) {
        FlatShapeDef def;
        std::string shape;
        ReadKey(j, "shape", shape, ctx);
        bool known = false;
        for (const auto& s : kShapes) {
            if (shape == s.name) {
                def.kind = s.kind;
                known = true;
            }
        }
        if (!known) {
            ctx.path = "/shape";
            ctx.Error("unknown shape \"" + shape + "\"");
            return nullptr;
        }
        ReadKey(j, "width", def.width, ctx);
        ReadKey(j, "height", def.height, ctx);
        ReadKey(j, "cornerRadius", def.cornerRadius, ctx);
        ReadKey(j, "points", def.points, ctx);
        ReadKey(j, "color", def.color, ctx);
        ReadKey(j, "outlineWidth", def.outlineWidth, ctx);
        ReadKey(j, "outlineColor", def.outlineColor, ctx);
        constexpr int kMaxSide = 4096;
        // Checked before CreateShape, which allocates the picture, so a mistyped size cannot ask
        // for a huge one. A bad height is reported under "/width" too.
        if (def.width <= 0 || def.height <= 0 || def.width > kMaxSide || def.height > kMaxSide) {
            ctx.path = "/width";
            ctx.Error("the size must be between 1 and 4096 pixels");
            return nullptr;
        }
        if (def.kind == FlatShapeKind::Polygon && def.points.size() < 3) {
            ctx.path = "/points";
            ctx.Error("a polygon needs at least three points");
            return nullptr;
        }
        sprite = CreateShape(def, pivot, ppu);
    } else {
        ctx.path = "";
        ctx.Error("a sprite file needs \"image\" or \"shape\"");
        return nullptr;
    }
    // An explicit border overrides the one CreateShape worked out from the corners. With any other
    // count the sprite is still returned and keeps the border it had; an empty array counts as no
    // border.
    if (borderValues.size() == 4) {
        sprite->border_ = {borderValues[0], borderValues[1], borderValues[2], borderValues[3]};
    } else if (!borderValues.empty()) {
        ctx.path = "/border";
        ctx.Error("expected four numbers: left, bottom, right, top");
    }
    sprite->SetName(fs::path(file).stem().string());
    return sprite;
}
