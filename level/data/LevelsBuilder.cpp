/*
 * Turns a game mode and a level into an object in the scene. SpawnLevel asks the mode's own data
 * for the path, so each mode can keep its levels in a different place, then loads the template and
 * instantiates it.
 */
#include "level/data/LevelsBuilder.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "level/data/GameModeDataManager.h"

namespace LevelsFactory {

std::string LevelsBuilder::GetLevelPath(const std::string& levelDirectory, int worldId,
                                        int levelId) {
    return levelDirectory + "Level" + std::to_string(worldId) + "_" + std::to_string(levelId);
}

// Missing mode data and a missing template both end in a log entry and nullptr, so a caller must
// check the result.
GameObject* LevelsBuilder::SpawnLevel(GameMode mode, const LevelData& levelData) {
    GameModeDataManager* manager = GameModeDataManager::instance();
    IGameModeData* data = manager ? manager->GetGameModeData(mode) : nullptr;
    if (!data) {
        Log::Error(std::string("LevelsBuilder: no game mode data for ") + GameModeName(mode));
        return nullptr;
    }
    const std::string path = data->GetLevelPath(levelData);
    std::shared_ptr<Prefab> level = Resources::Load<Prefab>(path);
    if (!level) {
        Log::Error("LevelsBuilder: no level template at \"" + path + "\"");
        return nullptr;
    }
    return Instantiate(level);
}

// An empty path is turned away before the search, and only a ".json" file counts.
bool LevelsBuilder::TemplateExists(const std::string& path) {
    return !path.empty() && !Resources::FindFile(path, {".json"}).empty();
}

}  // namespace LevelsFactory
