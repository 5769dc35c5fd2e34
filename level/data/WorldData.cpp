#include "level/data/WorldData.h"

const LevelData* WorldData::GetLevel(int levelId) const {
    for (const LevelData& level : levels)
        if (level.levelId == levelId) return &level;
    return nullptr;
}

const LevelData* WorldData::GetAbsoluteLevel(int absoluteLevelId) const {
    for (const LevelData& level : levels)
        if (level.absoluteLevelId == absoluteLevelId) return &level;
    return nullptr;
}

bool WorldData::ContainsAbsoluteLevel(int lvlId) const {
    return GetAbsoluteLevel(lvlId) != nullptr;
}

void WorldData::AddLevel(const LevelData& level) {
    levels.push_back(level);
}

void WorldData::SetWoldId(int newId) {
    worldId = newId;
}
