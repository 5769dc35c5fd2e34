/*
 * Rescales its element once from the screen's shape. Start finds the nearest canvas scaler,
 * compares the two ratios, multiplies the element's own scale by the result and then applies the
 * limits. Because the current scale is the starting point, running it twice would compound the
 * change.
 */
#include "foundation/screen/CustomElementScaler.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

void CustomElementScaler::Start() {
    auto* scaler = Find<CanvasScaler>(transform());
    if (!scaler) {
        Log::Error("CustomElementScaler on '" + gameObject()->name() +
                   "' needs a CanvasScaler on its object or above it to work.");
        return;
    }
    Vector2 reference = scaler->referenceResolution();
    float referenceRatio = reference.x / reference.y;
    float currentRatio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    Vector3 own = transform()->localScale();
    Vector2 scale = CaluclateScale({own.x, own.y}, referenceRatio, currentRatio);
    // The upper limit is applied last, so it wins if minScale is set above maxScale.
    scale = CheckMaxScale(CheckMinScale(scale));
    transform()->SetLocalScale({scale.x, scale.y, 0});
}

Vector2 CustomElementScaler::CaluclateScale(Vector2 scale, float referenceRatio,
                                            float currentRatio) const {
    // For a 1080 by 1920 reference and a 1536 by 2048 screen, 0.75 / 0.5625 gives about 1.33, and
    // the inverse gives 0.75. With the default limits, an element at scale 1 stays at 1 in the
    // first case and shrinks to 0.75 in the second.
    float factor = inverseScale ? referenceRatio / currentRatio : currentRatio / referenceRatio;
    return {scale.x * factor * multiplierScale.x, scale.y * factor * multiplierScale.y};
}

Vector2 CustomElementScaler::CheckMinScale(Vector2 scale) const {
    if (ignoreMinScale) return scale;
    return {std::max(scale.x, minScale.x), std::max(scale.y, minScale.y)};
}

Vector2 CustomElementScaler::CheckMaxScale(Vector2 scale) const {
    if (ignoreMaxScale) return scale;
    return {std::min(scale.x, maxScale.x), std::min(scale.y, maxScale.y)};
}

void CustomElementScaler::Reflect(TypeBuilder<CustomElementScaler>& b) {
    b.Field("minScale", &CustomElementScaler::minScale)
        .Field("maxScale", &CustomElementScaler::maxScale)
        .Field("multiplierScale", &CustomElementScaler::multiplierScale)
        .Field("ignoreMinScale", &CustomElementScaler::ignoreMinScale)
        .Field("ignoreMaxScale", &CustomElementScaler::ignoreMaxScale)
        .Field("inverseScale", &CustomElementScaler::inverseScale);
}
