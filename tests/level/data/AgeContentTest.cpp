// The shipped ages, as the game loads them.
#include <gtest/gtest.h>

#include "level/data/GameModeDataManager.h"
#include "level/data/LevelsBuilder.h"
#include "tests/level/data/LevelTestSupport.h"

using AgeContentTest = LevelTest;

TEST_F(AgeContentTest, LoadsEachAgeFromGameModesUnderItsName) {
    GameModeDataManager* manager = GameModeDataManager::instance();
    ASSERT_EQ(manager->gameModesData.size(), 2u) << engine.logs().Dump();
    EXPECT_EQ(manager->gameModesData[0]->GameMode(), GameMode::Prehistory);
    EXPECT_EQ(manager->gameModesData[1]->GameMode(), GameMode::MiddleAge);
    // Non and Count are values of the enum without an age behind them. Asking for them gives null
    // and logs nothing, which the error count below confirms.
    EXPECT_EQ(manager->GetGameModeData(GameMode::Non), nullptr);
    EXPECT_EQ(manager->GetGameModeData(GameMode::Count), nullptr);
    EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0) << engine.logs().Dump();

    // Eight worlds of three stages in each age: more worlds than the level picker's six sections.
    EXPECT_EQ(manager->GetGameModeData(GameMode::Prehistory)->OverallLevels(), 24);
    EXPECT_EQ(manager->GetGameModeData(GameMode::MiddleAge)->OverallLevels(), 24);
    EXPECT_EQ(manager->GetGameModeData(GameMode::Prehistory)->GetWorlds().size(), 8u);
    EXPECT_EQ(manager->GetGameModeData(GameMode::MiddleAge)->GetWorlds().size(), 8u);
    // Three stars for each of the 24 + 24 stages.
    EXPECT_EQ(manager->TotalStarsCount(), 144);
    auto ordered = manager->GetOrderedModesList();
    EXPECT_EQ(ordered[0]->GameMode(), GameMode::Prehistory);
    EXPECT_EQ(ordered[1]->GameMode(), GameMode::MiddleAge);
}

TEST_F(AgeContentTest, EveryLevelHasItsTemplateAndEveryWorldItsName) {
    for (IGameModeData* age : GameModeDataManager::instance()->gameModesData) {
        for (const WorldData& world : age->GetWorlds()) {
            EXPECT_FALSE(world.worldName.empty()) << GameModeName(age->GameMode());
            for (const LevelData& level : world.levels) {
                const std::string path = age->GetLevelPath(level);
                // This check does not stop the test, so a missing template is reported by its path
                // before the spawn is tried.
                EXPECT_TRUE(LevelsFactory::LevelsBuilder::TemplateExists(path)) << path;
                GameObject* spawned =
                    LevelsFactory::LevelsBuilder::SpawnLevel(age->GameMode(), level);
                // Has to stop the test here, because the name is read through this pointer next.
                ASSERT_NE(spawned, nullptr) << path;
                // Searching backwards from position 0 matches only at the start, so the name must
                // begin with, say, Level2_3 and may have more after it.
                EXPECT_EQ(spawned->name().rfind("Level" + std::to_string(level.worldId) + "_" +
                                                    std::to_string(level.levelId),
                                                0),
                          0u)
                    << spawned->name();
            }
        }
    }
}

TEST_F(AgeContentTest, AMissingTemplateSpawnsNothingAndIsLogged) {
    // World 9, stage 1, with absolute id 40: one world past the eight shipped. The template path
    // is built from the world and stage numbers, which gives the Level9_1 in the logged error.
    const LevelData missing{9, 1, 40, 2};
    EXPECT_EQ(LevelsFactory::LevelsBuilder::SpawnLevel(GameMode::Prehistory, missing), nullptr);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "Levels/Prehistory/Level9_1"));
    // Here the age itself has no data, so the answer is null whatever the level.
    EXPECT_EQ(LevelsFactory::LevelsBuilder::SpawnLevel(GameMode::Non, missing), nullptr);
}
