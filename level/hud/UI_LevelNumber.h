#pragma once
#include "engine/core/Core.h"

// The HUD's level label: "LEVEL n" with the player's progress number over both ages, so a stage
// replayed shows the same number as the newest one.
class UI_LevelNumber : public MonoBehaviour {
public:
    void Start() override;

    static void Reflect(TypeBuilder<UI_LevelNumber>& b);
};
