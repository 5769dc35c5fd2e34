/*
 * Keeps a world's levels in one list and searches it from the front, by either of two ids.
 * AddLevel appends without looking for duplicates, so when two levels share an id the one added
 * first is found.
 */
#include "level/data/WorldData.h"

#include "engine/data/Reflect.h"

const LevelData* WorldData::GetLevel(int levelId) const {
    for (const LevelData& level : levels)
        if (level.levelId == levelId) return &level;
    return nullptr;
}

// The pointer aims into levels, so a later AddLevel may leave it dangling.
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

void WorldData::Reflect(TypeBuilder<WorldData>& b) {
    b.Field("worldId", &WorldData::worldId)
        .Field("worldName", &WorldData::worldName)
        .Field("levels", &WorldData::levels);
}
