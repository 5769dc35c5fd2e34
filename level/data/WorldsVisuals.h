#pragma once
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "level/data/WorldVisuals.h"

// The looks of the worlds, reused in order when there are more worlds than looks.
class WorldsVisuals : public ScriptableObject {
public:
    std::vector<WorldVisuals> worldVisuals;

    // Entry (worldId - 1) modulo the count; an empty list is a content error and gives an
    // empty look.
    WorldVisuals GetVisuals(int worldId) const;

    static void Reflect(TypeBuilder<WorldsVisuals>& b);
};
