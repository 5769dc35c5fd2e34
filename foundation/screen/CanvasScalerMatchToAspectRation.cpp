/*
 * Sets the canvas scaler's match value once, in Awake, from the screen's width-to-height ratio.
 */
#include "foundation/screen/CanvasScalerMatchToAspectRation.h"

#include "engine/data/Reflect.h"

#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

void CanvasScalerMatchToAspectRation::Awake() {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) {
        Log::Error("CanvasScalerMatchToAspectRation on '" + gameObject()->name() +
                   "' needs a CanvasScaler to work.");
        return;
    }
    // The casts avoid integer division, which would turn 1080 by 1920 into 0.
    float ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // 1080 by 1920 gives exactly 0.5625, which is not wider, so the width is matched.
    bool wider = ReferenceRatio < ratio;
    if (inverseScale) wider = !wider;
    scaler->SetMatchWidthOrHeight(wider ? 1.0f : 0.0f);
}

void CanvasScalerMatchToAspectRation::Reflect(TypeBuilder<CanvasScalerMatchToAspectRation>& b) {
    b.Field("inverseScale", &CanvasScalerMatchToAspectRation::inverseScale);
}
