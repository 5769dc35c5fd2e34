#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

// How a root canvas scales with the screen: a constant factor, or relative to a reference
// resolution, matching the width (0), the height (1) or a blend (on a log scale) between them.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = Mathf::Clamp01(m); }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    // The canvas's scale for the current screen.
    float ComputeScaleFactor() const;
    static void Reflect(TypeBuilder<CanvasScaler>& b);

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution_{800, 600};
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};
