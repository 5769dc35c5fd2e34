/*
 * Scales the hero's picture once, at Start, from the ratio of the screen's aspect to the canvas's
 * reference aspect. Start finds the two components it needs and applies what ScaleFor computes;
 * later changes of screen size are not followed.
 */
#include "level/hero/CharacterRendererScaler.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void CharacterRendererScaler::Start() {
    if (!RT) RT = GetComponent<RectTransform>();
    if (!CS) CS = GetComponentInParent<CanvasScaler>(true);
    if (!RT || !CS) {
        Log::Error("CharacterRendererScaler on '" + gameObject()->name() +
                   "' needs its rectangle and a canvas scaler above it.");
        return;
    }
    float s = ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    RT->transform()->SetLocalScale({s, s, 0});
}

float CharacterRendererScaler::ScaleFor(float screenWidth, float screenHeight) const {
    Vector2 reference = CS ? CS->referenceResolution() : Vector2{1, 1};
    // Guards the divisions below and leaves the scale at 1. Without a canvas scaler the reference
    // is square.
    if (screenHeight <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float screenAspect = screenWidth / screenHeight;
    float referenceAspect = reference.x / reference.y;
    float s = screenAspect / referenceAspect;
    // With a 1080 by 1920 reference (0.5625), a 1080 by 2400 screen (0.45) gives 0.8 * 1.3 = 1.04.
    // A screen of the reference's own shape takes the other factor and gives 0.9.
    s *= screenAspect < referenceAspect ? maxWidthScale : maxHeightScale;
    // std::clamp needs its bounds in order, and the content may set either factor as the larger.
    return std::clamp(s, std::min(maxHeightScale, maxWidthScale),
                      std::max(maxHeightScale, maxWidthScale));
}

void CharacterRendererScaler::Reflect(TypeBuilder<CharacterRendererScaler>& b) {
    using S = CharacterRendererScaler;
    b.Field("RT", &S::RT)
        .Field("CS", &S::CS)
        .Field("maxWidthScale", &S::maxWidthScale)
        .Field("maxHeightScale", &S::maxHeightScale);
}
