#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/globals/GameMode.h"
#include "foundation/globals/LevelData.h"
#include "level/data/WorldData.h"
#include "level/data/WorldVisuals.h"

// What every other part asks about one age. Levels and worlds come back as copies: a generated
// age makes new ones on every call, so callers compare them by their ids.
class IGameModeData {
public:
    virtual ~IGameModeData() = default;

    virtual ::GameMode GameMode() const = 0;
    virtual int OverallLevels() const = 0;
    // Stars needed to unlock the age in the menu.
    virtual int UnlockStars() const = 0;
    // The world with the highest id.
    virtual std::optional<WorldData> GetLastWorld() const = 0;
    virtual std::optional<LevelData> GetLevel(int absoluteLevelId) const = 0;
    // The level's index in its world, from 0, and the world's number of levels.
    virtual std::pair<int, int> GetLevelSequenceNumbers(int absoluteLevelId) const = 0;
    virtual std::optional<WorldData> GetWorld(int worldId) const = 0;
    virtual std::vector<LevelData> GetWorldLevels(int worldId) const = 0;
    virtual std::vector<WorldData> GetWorlds() const = 0;
    virtual bool IsLastWorldLevel(int absoluteLevelId) const = 0;
    virtual int TotalStarsCountInMode() const = 0;
    // The resource path of the level's template.
    virtual std::string GetLevelPath(const LevelData& levelData) const = 0;
    virtual WorldVisuals GetWorldVisuals() const = 0;
};
