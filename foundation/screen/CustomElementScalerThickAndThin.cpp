/*
 * Chooses one of two sets of scaling limits by the screen's shape and passes it to a
 * CustomElementScaler that it adds to the same object. Start classifies the screen, copies the
 * matching settings and removes this component; the added scaler then does the resizing in its own
 * Start.
 */
#include "foundation/screen/CustomElementScalerThickAndThin.h"

#include "engine/data/Reflect.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

void CustomElementScalerThickAndThin::Start() {
    auto* canvasScaler = Find<CanvasScaler>(transform());
    if (!canvasScaler) {
        Log::Error("CustomElementScalerThickAndThin on '" + gameObject()->name() +
                   "' needs a CanvasScaler on its object or above it to work.");
        return;
    }
    Vector2 reference = canvasScaler->referenceResolution();
    float referenceRatio = reference.x / reference.y;
    float currentRatio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());

    // The scaler works in its Start, at its first frame, so the settings assigned below are in
    // place by then.
    auto* scaler = gameObject()->AddComponent<CustomElementScaler>();
    switch (DetectScreenSize(currentRatio, referenceRatio)) {
        case ScreenSize::Thin:
            scaler->minScale = minThinScale;
            scaler->maxScale = maxThinScale;
            scaler->multiplierScale = multiplierThinScale;
            scaler->ignoreMinScale = ignoreThinMinScale;
            scaler->ignoreMaxScale = ignoreThinMaxScale;
            // Thin means a ratio above the reference, where current / reference is greater than 1
            // and enlarges. Making the element smaller therefore needs the inverse.
            scaler->inverseScale = resizeMode == ResizeMode::ResizeSmaller;
            break;
        case ScreenSize::Thick:
            scaler->minScale = minThickScale;
            scaler->maxScale = maxThickScale;
            scaler->multiplierScale = multiplierThickScale;
            scaler->ignoreMinScale = ignoreThickMinScale;
            scaler->ignoreMaxScale = ignoreThickMaxScale;
            // Here the ratio is below the reference and the plain factor shrinks, so it is the
            // bigger mode that needs the inverse.
            scaler->inverseScale = resizeMode == ResizeMode::ResizeBigger;
            break;
        case ScreenSize::Normal: {
            Vector3 own = transform()->localScale();
            // Equal lower and upper limits pin the result to the element's present scale, whatever
            // small factor the ratios give. Both ignore flags must stay false for this to hold.
            scaler->minScale = {own.x, own.y};
            scaler->maxScale = {own.x, own.y};
            scaler->multiplierScale = {1, 1};
            scaler->ignoreMinScale = false;
            scaler->ignoreMaxScale = false;
            scaler->inverseScale = false;
            break;
        }
    }
    // Removes only this component. The new scaler stays on the object with its copied values.
    Object::Destroy(this);
}

CustomElementScalerThickAndThin::ScreenSize CustomElementScalerThickAndThin::DetectScreenSize(
    float currentRatio, float referenceRatio) const {
    float difference = std::fabs(currentRatio - referenceRatio);
    float sensitivity = std::fabs(sensitivyDetectionScreenSize);
    // The border itself counts as normal, and the approximate test keeps float rounding from
    // pushing a difference equal to the sensitivity outside. The sign of the sensitivity does not
    // matter.
    if (difference <= sensitivity || Mathf::Approximately(difference, sensitivity))
        return ScreenSize::Normal;
    return currentRatio < referenceRatio ? ScreenSize::Thick : ScreenSize::Thin;
}

void CustomElementScalerThickAndThin::Reflect(TypeBuilder<CustomElementScalerThickAndThin>& b) {
    using C = CustomElementScalerThickAndThin;
    // Both sets of limits are bound, although a given screen uses at most one of them.
    b.Field("sensitivyDetectionScreenSize", &C::sensitivyDetectionScreenSize)
        .Field("resizeMode", &C::resizeMode)
        .Field("minThickScale", &C::minThickScale)
        .Field("maxThickScale", &C::maxThickScale)
        .Field("multiplierThickScale", &C::multiplierThickScale)
        .Field("ignoreThickMinScale", &C::ignoreThickMinScale)
        .Field("ignoreThickMaxScale", &C::ignoreThickMaxScale)
        .Field("minThinScale", &C::minThinScale)
        .Field("maxThinScale", &C::maxThinScale)
        .Field("multiplierThinScale", &C::multiplierThinScale)
        .Field("ignoreThinMinScale", &C::ignoreThinMinScale)
        .Field("ignoreThinMaxScale", &C::ignoreThinMaxScale);
}
