/*
 * Sets the camera's orthographic size once, on waking: with the default 8.1 and an aspect of
 * 0.5625, 8.1 / 0.5625 gives 14.4, half the view's height.
 */
#include "foundation/screen/FitCameraWidth.h"

#include "engine/data/Reflect.h"

#include "engine/render/Camera.h"

void FitCameraWidth::Awake() {
    auto* camera = GetComponent<Camera>();
    if (!camera) {
        Log::Error("FitCameraWidth on '" + gameObject()->name() + "' needs a Camera.");
        return;
    }
    camera->SetOrthographicSize(CameraWidth / camera->aspect());
}

void FitCameraWidth::Reflect(TypeBuilder<FitCameraWidth>& b) {
    b.Field("CameraWidth", &FitCameraWidth::CameraWidth);
}
