#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/data/ScriptableObject.h"

class Prefab;
struct LevelData;

// The bonus levels: the templates, the one a bonus scene plays, and which of them a stage leads
// to. Stage 10 of a world leads to bonus level worldId, stage 20 to worldId + 1.
class BonusLevelsLibrary : public ScriptableObject {
public:
    int levelIndexToSpawn = 0;
    std::vector<std::shared_ptr<Prefab>> bonusLevelsList;

    // Entry levelIndexToSpawn; none (logged) when the index is outside the list.
    std::shared_ptr<Prefab> GetLevelToSpawn() const;
    // True when the save record has not seen this bonus level yet.
    static bool ShouldVisitBonusLevel(int bonusLevelId);
    std::optional<int> GetBonusLevelIdBasedOnLevelData(const LevelData& levelData) const;

    static void Reflect(TypeBuilder<BonusLevelsLibrary>& b);
};
