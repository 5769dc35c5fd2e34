#pragma once
#include "engine/core/Core.h"
#include "foundation/screen/CustomElementScaler.h"

// Picks the element scaler's settings for the screen's kind: narrower than the reference
// (thick), wider (thin) or about the same (normal, the element keeps its size). It hands over to
// the scaler it adds and removes itself.
class CustomElementScalerThickAndThin : public MonoBehaviour {
public:
    enum class ResizeMode { ResizeSmaller = 0, ResizeBigger = 1 };
    enum class ScreenSize { Normal = 0, Thick = 1, Thin = 2 };

    float sensitivyDetectionScreenSize = 0.001f;
    ResizeMode resizeMode = ResizeMode::ResizeSmaller;

    Vector2 minThickScale{0.3f, 0.3f};
    Vector2 maxThickScale{1, 1};
    Vector2 multiplierThickScale{1, 1};
    bool ignoreThickMinScale = false;
    bool ignoreThickMaxScale = false;

    Vector2 minThinScale{0.3f, 0.3f};
    Vector2 maxThinScale{1, 1};
    Vector2 multiplierThinScale{1, 1};
    bool ignoreThinMinScale = false;
    bool ignoreThinMaxScale = false;

    void Start() override;

    template <class T>
    static T* Find(Transform* transform) {
        return CustomElementScaler::Find<T>(transform);
    }

    static void Reflect(TypeBuilder<CustomElementScalerThickAndThin>& b);

private:
    ScreenSize DetectScreenSize(float currentRatio, float referenceRatio) const;
};
