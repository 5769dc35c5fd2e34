#pragma once
#include "engine/core/Core.h"

// On a notched screen, lowers the main menu's logo.
class MainMenuLogoNotchAdjustment : public MonoBehaviour {
public:
    static constexpr float NotchedAnchoredY = -342;

    void Awake() override;
};
