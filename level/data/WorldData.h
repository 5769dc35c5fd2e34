#pragma once
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "foundation/globals/LevelData.h"

// One world of an authored age: its levels in play order.
struct WorldData {
    int worldId = 0;
    std::string worldName;  // a text id of the localization
    std::vector<LevelData> levels;

    int LevelsAmount() const { return static_cast<int>(levels.size()); }
    std::vector<LevelData>& Levels() { return levels; }
    const std::vector<LevelData>& Levels() const { return levels; }
    // The first level with that id, or nullptr; valid until the list changes.
    const LevelData* GetLevel(int levelId) const;
    const LevelData* GetAbsoluteLevel(int absoluteLevelId) const;
    bool ContainsAbsoluteLevel(int lvlId) const;
    void AddLevel(const LevelData& level);
    void SetWoldId(int newId);

    static void Reflect(TypeBuilder<WorldData>& b);
};
