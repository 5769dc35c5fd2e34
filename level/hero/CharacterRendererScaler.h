#pragma once
#include "engine/core/Core.h"

class CanvasScaler;
class RectTransform;

// Sizes the hero's panel picture to the screen's shape: screens narrower than the canvas's
// reference grow it, wider ones shrink it, within maxHeightScale..maxWidthScale.
class CharacterRendererScaler : public MonoBehaviour {
public:
    // Its own rectangle and the canvas scaler above it, found when not set.
    Ref<RectTransform> RT;
    Ref<CanvasScaler> CS;
    float maxWidthScale = 1.3f;
    float maxHeightScale = 0.9f;

    void Start() override;
    // The scale for a screen of that size.
    float ScaleFor(float screenWidth, float screenHeight) const;

    static void Reflect(TypeBuilder<CharacterRendererScaler>& b);
};
