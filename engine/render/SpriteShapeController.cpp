/*
 * Implements the editing of a shape's outline and its loading from content. Every edit here ends
 * by bumping the spline's version, which the renderer compares to decide whether to cut the fill
 * again. Code that writes through mutablePoints must call Touch itself, as the read callback below
 * does.
 */
#include "engine/render/SpriteShapeController.h"

#include "engine/core/Log.h"
#include "engine/data/Reflect.h"
#include "engine/render/SpriteShape.h"

namespace {
// Logs a bad index and returns false, so the caller skips the access instead of reading or writing
// outside the points.
bool InRange(int index, int count, const char* what) {
    if (index >= 0 && index < count) return true;
    Log::Error(std::string("Spline.") + what + ": index " + std::to_string(index) +
               " out of bounds");
    return false;
}
}  // namespace

Vector3 Spline::GetPosition(int index) const {
    if (!InRange(index, GetPointCount(), "GetPosition")) return {};
    return points_[static_cast<size_t>(index)];
}

void Spline::SetPosition(int index, Vector3 point) {
    if (!InRange(index, GetPointCount(), "SetPosition")) return;
    points_[static_cast<size_t>(index)] = point;
    Touch();
}

void Spline::InsertPointAt(int index, Vector3 point) {
    // One past the end is allowed and appends: with 3 points, index 3 is valid.
    if (!InRange(index, GetPointCount() + 1, "InsertPointAt")) return;
    points_.insert(points_.begin() + index, point);
    Touch();
}

void Spline::RemovePointAt(int index) {
    if (!InRange(index, GetPointCount(), "RemovePointAt")) return;
    points_.erase(points_.begin() + index);
    Touch();
}

void Spline::Clear() {
    points_.clear();
    Touch();
}

// The "points" entry is assembled by hand because the list sits inside spline_, not directly in
// the controller.
void SpriteShapeController::Reflect(TypeBuilder<SpriteShapeController>& b) {
    // Content gives the outline as a list of points; it is read straight into the spline.
    FieldInfo f;
    f.name = "points";
    f.type = typeid(std::vector<Vector2>);
    f.read = [](void* obj, const ordered_json& v, FieldReadContext& ctx) {
        auto* self = static_cast<SpriteShapeController*>(obj);
        if (FieldCodec<std::vector<Vector2>>::Read(self->spline_.mutablePoints(), v, ctx))
            self->spline_.Touch();
    };
    f.write = [](const void* obj, ordered_json& out) {
        FieldCodec<std::vector<Vector2>>::Write(
            static_cast<const SpriteShapeController*>(obj)->spline_.points(), out);
    };
    f.address = [](void* obj) -> void* {
        return &static_cast<SpriteShapeController*>(obj)->spline_.mutablePoints();
    };
    b.info().fields.push_back(std::move(f));
    b.Field("spriteShape", &SpriteShapeController::spriteShape_);
}
