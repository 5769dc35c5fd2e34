#pragma once
#include "engine/core/Core.h"

// Moves the world intro's rectangle below the notch of a notched screen.
class WorldBeginNotchAdjustment : public MonoBehaviour {
public:
    static constexpr float NotchOffset = 90;

    void Awake() override;

    static void Reflect(TypeBuilder<WorldBeginNotchAdjustment>& b);
};
