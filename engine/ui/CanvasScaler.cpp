/*
 * Computes the factor by which a root canvas is scaled, either a fixed number or one derived from
 * the screen's size against a reference resolution. It is worked out afresh on each call, so
 * screen changes need no notification.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/platform/Screen.h"

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& b) {
    b.Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0 ? scaleFactor_ : 1;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A reference side of zero or less becomes 1, which keeps the divisions below valid.
    float rw = referenceResolution_.x > 0 ? referenceResolution_.x : 1;
    float rh = referenceResolution_.y > 0 ? referenceResolution_.y : 1;
    switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at match 0.5 give 1, where a plain average gives 1.25.
            float lw = std::log2(w / rw), lh = std::log2(h / rh);
            return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight_)));
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio makes the canvas at least as large as the reference both ways.
            return std::min(w / rw, h / rh);
        case ScreenMatchMode::Shrink:
            return std::max(w / rw, h / rh);
    }
    return 1;
}
