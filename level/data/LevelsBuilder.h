#pragma once
#include <string>

#include "foundation/globals/GameMode.h"
#include "foundation/globals/LevelData.h"

class GameObject;

namespace LevelsFactory {

// Level templates: where they lie and how a level is put into the scene.
class LevelsBuilder {
public:
    // "{0}Level{1}_{2}": world 2, level 3 gives levelDirectory followed by "Level2_3".
    static std::string GetLevelPath(const std::string& levelDirectory, int worldId, int levelId);
    // Creates the level's template in the scene; nullptr, logged, when there is none.
    static GameObject* SpawnLevel(GameMode mode, const LevelData& levelData);
    // Whether a template lies at that resource path.
    static bool TemplateExists(const std::string& path);
};

}  // namespace LevelsFactory
