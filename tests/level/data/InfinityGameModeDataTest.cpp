/*
 * Checks an age without an end, whose levels are calculated from their absolute id, three to a
 * world, instead of being read from a table. Templates come from the authored worlds first and
 * then from a repeating list. Large ids are tested on purpose, because some results wrap around in
 * 32 bits and the tests hold those exact values.
 */
#include "level/data/InfinityGameModeData.h"

#include <gtest/gtest.h>

#include <climits>

#include "level/data/GameModeDataManager.h"
#include "tests/level/data/LevelTestSupport.h"

class InfinityGameModeDataTest : public ::testing::Test {
protected:
    // The age below is created by its member initializer before this body runs. Its two authored
    // worlds of three levels cover ids 1 to 6, and the five names serve the ids after them.
    InfinityGameModeDataTest() {
        age->gameMode = GameMode::MiddleAge;
        age->levelsPath = "Levels/Endless/";
        age->worldsData = MakeAge(GameMode::MiddleAge, "", {3, 3})->worldsData;
        age->repeatableLevels = {"R0", "R1", "R2", "R3", "R4"};
    }
    std::shared_ptr<InfinityGameModeData> age =
        ScriptableObject::CreateInstance<InfinityGameModeData>();
};

TEST_F(InfinityGameModeDataTest, MakesThreeLevelsToAWorldForEveryId) {
    struct Case {
        int absoluteLevelId, worldId, levelId;
        bool lastOfWorld;
    };
    // The world is (id - 1) / 3 + 1 and the level (id - 1) % 3 + 1: for 1000, 999 / 3 is 333 with
    // nothing over, so world 334, level 1. The INT_MAX row guards the order of the steps, since
    // rounding up by adding 2 first would overflow.
    const std::vector<Case> cases = {
        {1, 1, 1, false},
        {3, 1, 3, true},
        {4, 2, 1, false},
        {7, 3, 1, false},
        {12, 4, 3, true},
        {1000, 334, 1, false},
        {INT_MAX, 715827883, 1, false},
    };
    for (const Case& c : cases) {
        auto level = age->GetLevel(c.absoluteLevelId);
        ASSERT_TRUE(level) << c.absoluteLevelId;
        EXPECT_EQ(level->worldId, c.worldId) << c.absoluteLevelId;
        EXPECT_EQ(level->levelId, c.levelId) << c.absoluteLevelId;
        EXPECT_EQ(level->extraBulletsCount, InfinityGameModeData::GOLD_BULLETS);
        EXPECT_EQ(age->IsLastWorldLevel(c.absoluteLevelId), c.lastOfWorld) << c.absoluteLevelId;
        EXPECT_EQ(age->GetLevelSequenceNumbers(c.absoluteLevelId),
                  std::make_pair(c.levelId - 1, 3));
    }
    // With no last level, both totals answer with the largest int.
    EXPECT_EQ(age->OverallLevels(), INT_MAX);
    EXPECT_EQ(age->TotalStarsCountInMode(), INT_MAX);
}

TEST_F(InfinityGameModeDataTest, GeneratedWorldsAndTheLastOneWrapAround) {
    auto world = age->GetWorld(2);
    ASSERT_TRUE(world);
    ASSERT_EQ(world->LevelsAmount(), 3);
    // World 2 ends at 2 x 3 = 6 and so starts at 4.
    EXPECT_EQ(world->levels[0].absoluteLevelId, 4);
    EXPECT_EQ(world->levels[2].absoluteLevelId, 6);
    EXPECT_EQ(world->levels[2].levelId, 3);
    // 3 x 2147483547 taken in 32 bits.
    auto last = age->GetLastWorld();
    ASSERT_TRUE(last);
    // This is INT_MAX less 100. Three times it is 6442450641, and taking off 2^32 leaves
    // 2147483345 for the third level, with the first two below it.
    EXPECT_EQ(last->worldId, 2147483547);
    EXPECT_EQ(last->levels[0].absoluteLevelId, 2147483343);
    EXPECT_EQ(last->levels[2].absoluteLevelId, 2147483345);
    // Worlds made on request are not added to the authored list.
    EXPECT_EQ(age->GetWorlds().size(), 2u);
}

TEST_F(InfinityGameModeDataTest, TemplatesPastTheAuthoredWorldsComeRoundInListOrder) {
    // Past id 6 the name is picked by (id - 7) % 5: 11 gives 4, 12 starts again at 0, and 1020
    // gives 1013 % 5 = 3.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Levels/Endless/Level1_1"}, {6, "Levels/Endless/Level2_3"}, {7, "Levels/Endless/R0"},
        {8, "Levels/Endless/R1"},       {11, "Levels/Endless/R4"},      {12, "Levels/Endless/R0"},
        {1020, "Levels/Endless/R3"},    {INT_MAX, "Levels/Endless/R0"},
    };
    for (auto& [id, path] : cases) EXPECT_EQ(age->GetLevelPath(*age->GetLevel(id)), path) << id;
}

TEST_F(InfinityGameModeDataTest, NoRepeatableTemplatesIsAContentError) {
    GameTestEngine engine;
    age->repeatableLevels.clear();
    EXPECT_EQ(age->GetLevelPath(*age->GetLevel(7)), "");
    // Authored levels do not need the list, so id 6 keeps its path.
    EXPECT_EQ(age->GetLevelPath(*age->GetLevel(6)), "Levels/Endless/Level2_3");
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "no repeatable levels"));
}

TEST_F(InfinityGameModeDataTest, TheSumOfAllStarsWrapsAround) {
    GameTestEngine engine;
    // Starts from a fresh manager, so the two ages set below are the whole sum.
    SingletonRegistry::ResetAllForTests();
    auto authored = MakeAge(GameMode::Prehistory, "", {3});
    // The manager gets plain pointers, so the shared pointers held by the test must outlive its
    // use of them.
    GameModeDataManager::instance()->gameModesData = {authored.get(), age.get()};
    // Three authored levels give 9 stars. Added to INT_MAX, the first one wraps to INT_MIN and the
    // other 8 count up from there.
    EXPECT_EQ(GameModeDataManager::instance()->TotalStarsCount(), INT_MIN + 8);
}
