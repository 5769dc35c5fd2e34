#pragma once
#include "engine/core/TypeRegistry.h"

// One level of an age; it grants extraBulletsCount + 1 shots.
struct LevelData {
    int worldId = 0;
    int levelId = 0;          // inside its world, from 1
    int absoluteLevelId = 0;  // inside its age, from 1
    int extraBulletsCount = 0;

    int AllBullets() const { return extraBulletsCount + 1; }
    bool IsFirstLevel() const { return levelId == 1; }

    static void Reflect(TypeBuilder<LevelData>& b);
};
