#pragma once
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

// One trophy cabinet's state, kept in the player's save data.
struct CabinetSaveData {
    bool isCurrent = false;
    bool isCompleted = false;
    std::vector<std::string> achievementGPGSIds;

    static void Reflect(TypeBuilder<CabinetSaveData>& b);
};
