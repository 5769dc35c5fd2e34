#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "foundation/globals/GameMode.h"

// A tutorial panel shown when a stage of the age, world and level inside the world starts.
struct TutorialData {
    GameMode gameMode = GameMode::Non;
    int worldId = 0;
    int levelId = 0;
    // The address of the panel template; loaded when the stage starts.
    std::string tutorialObject;

    static void Reflect(TypeBuilder<TutorialData>& b);
};
