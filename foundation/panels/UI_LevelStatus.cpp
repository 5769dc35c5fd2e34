/*
 * Switches on a pip's two pictures independently: neither method hides the other's picture, so a
 * pip can show both at once. An unset picture is skipped without an error.
 */
#include "foundation/panels/UI_LevelStatus.h"

#include "engine/data/Reflect.h"

void UI_LevelStatus::SetActive() {
    if (ActiveImage) ActiveImage->SetActive(true);
}

void UI_LevelStatus::SetCompleted() {
    if (CompletedImage) CompletedImage->SetActive(true);
}

void UI_LevelStatus::Reflect(TypeBuilder<UI_LevelStatus>& b) {
    b.Field("CompletedImage", &UI_LevelStatus::CompletedImage)
        .Field("ActiveImage", &UI_LevelStatus::ActiveImage);
    b.Method("SetActive", &UI_LevelStatus::SetActive)
        .Method("SetCompleted", &UI_LevelStatus::SetCompleted);
}
