#pragma once
#include "engine/core/Core.h"
#include "engine/core/PerRun.h"
#include "foundation/globals/GameMode.h"

// The main menu. Only the age remembered on the way back from a level stands so far; the menu
// itself is still to come.
class MainMenuController : public MonoBehaviour {
public:
    // The age of the level last left for the menu; Non until then.
    static inline constinit PerRun<GameMode> modeUnlocked{GameMode::Non};

    static void Reflect(TypeBuilder<MainMenuController>& b);
};
