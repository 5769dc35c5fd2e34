#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"

// The look of a world. The pictures are loaded when shown, so they are held by address.
struct WorldVisuals {
    std::string WorldBackground;    // address of the background sprite
    std::string GroundSpriteShape;  // resource path of the ground's sprite shape
    std::string enemySkins;         // address of the world's list of enemy looks

    static void Reflect(TypeBuilder<WorldVisuals>& b);
};
