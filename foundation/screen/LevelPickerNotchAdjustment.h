#pragma once
#include "engine/core/Core.h"

// On a notched screen, shows a filler under the notch and moves its own rectangle down.
class LevelPickerNotchAdjustment : public MonoBehaviour {
public:
    static constexpr float NotchOffset = 90;

    Ref<GameObject> notchAdjustmentImage;

    void Awake() override;

    static void Reflect(TypeBuilder<LevelPickerNotchAdjustment>& b);
};
