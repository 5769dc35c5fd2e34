#pragma once
// Ages made in code and a fresh level world per test: engine, data folder, singletons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/EncryptedFile.h"
#include "foundation/save/SaveKeys.h"
#include "level/data/GameModeData.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/InfinityGameModeData.h"
#include "level/progress/GameProgress.h"
#include "tests/support/GameTestEngine.h"

// An authored age: worlds 1, 2, ... with the given level counts and absolute ids counted
// through the age.
inline std::shared_ptr<GameModeData> MakeAge(GameMode mode, const std::string& levelsPath,
                                             const std::vector<int>& worldSizes) {
    auto age = ScriptableObject::CreateInstance<GameModeData>();
    age->gameMode = mode;
    age->levelsPath = levelsPath;
    int absolute = 0;
    for (size_t w = 0; w < worldSizes.size(); ++w) {
        WorldData world;
        world.worldId = static_cast<int>(w) + 1;
        for (int l = 1; l <= worldSizes[w]; ++l) world.AddLevel({world.worldId, l, ++absolute, 2});
        age->worldsData.push_back(world);
    }
    return age;
}

class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        unsetenv("ZQ_SAVE_KEY");
        unsetenv("ZQ_FILE_KEY");
        SaveKeys::Reload();
        SingletonRegistry::ResetAllForTests();
    }

    // Ends the level singletons as a new run would, so that the next accessor makes them again.
    void RestartSingletons() {
        if (auto* progress = Object::FindObjectOfType<GameProgress>())
            Object::DestroyImmediate(progress->gameObject());
        if (auto* manager = Object::FindObjectOfType<GameModeDataManager>())
            Object::DestroyImmediate(manager->gameObject());
        SingletonRegistry::ResetAllForTests();
    }

    // Replaces the loaded content with ages made in code; the test keeps them alive.
    void UseAges(std::vector<IGameModeData*> ages) {
        GameModeDataManager::instance()->gameModesData = std::move(ages);
    }

    static std::string ProgressFile(GameMode mode) {
        return "pgrs_" + std::to_string(static_cast<int>(mode)) + ".bin";
    }
    // The deciphered text of the age's progress file; "<no file>" when there is none.
    static std::string ProgressText(GameMode mode) {
        if (!EncryptedFile::FileExists(ProgressFile(mode))) return "<no file>";
        return EncryptedFile::ReadFile(ProgressFile(mode));
    }
    static void WriteProgressText(GameMode mode, const std::string& json) {
        EncryptedFile::WriteFile(ProgressFile(mode), json);
    }

    GameTestEngine engine;
};
