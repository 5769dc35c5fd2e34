/*
 * Keeps one shared list of the enabled masks and turns a mask's sprite outline into world space.
 * The registered_ flag makes repeated enabling or disabling harmless, and destruction also takes
 * the mask off the list.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"

namespace {
std::vector<SpriteMask*>& Masks() {
    static std::vector<SpriteMask*> list;
    return list;
}
}  // namespace

SpriteMask::~SpriteMask() {
    SpriteMask::OnDisable();
}

void SpriteMask::Reflect(TypeBuilder<SpriteMask>& b) {
    b.Field("sprite", &SpriteMask::sprite_);
}

void SpriteMask::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Masks().push_back(this);
}

void SpriteMask::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Masks(), this);
}

const std::vector<SpriteMask*>& SpriteMask::enabledMasks() {
    return Masks();
}

std::vector<Vector2> SpriteMask::WorldOutline() const {
    std::vector<Vector2> out;
    if (!sprite_) return out;
    const Matrix2D& m = transform()->localToWorldMatrix();
    Vector2 pivot = sprite_->pivot();
    float ppu = sprite_->pixelsPerUnit();
    for (Vector2 p : sprite_->maskOutline()) out.push_back(m.MultiplyPoint((p - pivot) / ppu));
    // A mirroring transform, such as a scale of (-1, 1), reverses the winding, so the points are
    // turned round to stay counter-clockwise.
    if (m.Determinant() < 0) std::reverse(out.begin(), out.end());
    return out;
}
