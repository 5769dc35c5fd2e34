#pragma once
#include "engine/core/TypeRegistry.h"
#include "foundation/globals/GameMode.h"

// Kills in the current world of one age.
struct KilledBufforKeyValuePair {
    GameMode mode{};
    int enemiesKilled = 0;

    static void Reflect(TypeBuilder<KilledBufforKeyValuePair>& b);
};
