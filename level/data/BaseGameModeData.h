#pragma once
#include <string>

#include "engine/data/ScriptableObject.h"
#include "level/data/IGameModeData.h"
#include "level/data/WorldVisuals.h"

// The data asset of one age.
class BaseGameModeData : public ScriptableObject, public IGameModeData {
public:
    // Resource-folder prefix of the age's level templates.
    std::string levelsPath;
    WorldVisuals worldVisuals;

    WorldVisuals GetWorldVisuals() const override { return worldVisuals; }

    static void Reflect(TypeBuilder<BaseGameModeData>& b);
};
