/*
 * Exposes the multipleScenes flag and its setter to reflection under their own names.
 */
#include "foundation/audio/SoundController.h"

#include "engine/data/Reflect.h"

void SoundController::Reflect(TypeBuilder<SoundController>& b) {
    b.Field("multipleScenes", &SoundController::multipleScenes);
    b.Method("SetMultipleScenes", &SoundController::SetMultipleScenes);
}
