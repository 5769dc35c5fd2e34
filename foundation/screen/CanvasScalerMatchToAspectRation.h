#pragma once
#include "engine/core/Core.h"

// Makes the canvas scaler match the height on screens wider than 9:16 and the width otherwise
// (the reverse with inverseScale).
class CanvasScalerMatchToAspectRation : public MonoBehaviour {
public:
    static constexpr float ReferenceRatio = 0.5625f;

    bool inverseScale = false;

    void Awake() override;

    static void Reflect(TypeBuilder<CanvasScalerMatchToAspectRation>& b);
};
