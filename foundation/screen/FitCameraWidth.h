#pragma once
#include "engine/core/Core.h"

// Keeps the same world width in view on every screen: 2 × CameraWidth units across.
class FitCameraWidth : public MonoBehaviour {
public:
    float CameraWidth = 8.1f;

    void Awake() override;

    static void Reflect(TypeBuilder<FitCameraWidth>& b);
};
