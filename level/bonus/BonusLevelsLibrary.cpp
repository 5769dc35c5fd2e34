/*
 * Picks the template a bonus scene plays, maps a finished stage to a bonus level and looks up in
 * the save record whether that level was visited. The list index serves as the bonus level's id.
 */
#include "level/bonus/BonusLevelsLibrary.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "foundation/globals/LevelData.h"
#include "foundation/save/UserPreferences.h"

std::shared_ptr<Prefab> BonusLevelsLibrary::GetLevelToSpawn() const {
    if (levelIndexToSpawn < 0 || levelIndexToSpawn >= static_cast<int>(bonusLevelsList.size())) {
        Log::Error("BonusLevelsLibrary: no bonus level " + std::to_string(levelIndexToSpawn) +
                   " among " + std::to_string(bonusLevelsList.size()));
        return nullptr;
    }
    return bonusLevelsList[static_cast<size_t>(levelIndexToSpawn)];
}

bool BonusLevelsLibrary::ShouldVisitBonusLevel(int bonusLevelId) {
    UserPreferences* preferences = UserPreferences::instance();
    // Without a save record every bonus level counts as not yet visited.
    if (!preferences) return true;
    const std::vector<int>& visited = preferences->playerData.visitedBonusLevelIDs;
    return std::find(visited.begin(), visited.end(), bonusLevelId) == visited.end();
}

std::optional<int> BonusLevelsLibrary::GetBonusLevelIdBasedOnLevelData(
    const LevelData& levelData) const {
    if (levelData.levelId != 10 && levelData.levelId != 20) return std::nullopt;
    // Dividing by 10 gives 1 or 2, so in world 2 stage 10 gives 2 + 1 - 1 = 2 and stage 20 gives
    // 3. With three levels in the list, 3 is past the end and the result is empty.
    int id = levelData.worldId + levelData.levelId / 10 - 1;
    if (id < static_cast<int>(bonusLevelsList.size())) return id;
    return std::nullopt;
}

void BonusLevelsLibrary::Reflect(TypeBuilder<BonusLevelsLibrary>& b) {
    b.Field("levelIndexToSpawn", &BonusLevelsLibrary::levelIndexToSpawn)
        .Field("bonusLevelsList", &BonusLevelsLibrary::bonusLevelsList);
}
