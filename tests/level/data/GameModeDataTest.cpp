/*
 * Checks the level arithmetic of an age on a small one built in memory, so the numbers do not
 * depend on shipped content. Absolute ids run on through the worlds without a gap, and the tests
 * turn them into a world, a place in it and a template path. Wrong ids and empty data must give
 * plain answers and a logged error. The tests that read the log create their own GameTestEngine
 * first.
 */
#include "level/data/GameModeData.h"

#include <gtest/gtest.h>

#include "level/data/LevelsBuilder.h"
#include "level/data/WorldsVisuals.h"
#include "tests/level/data/LevelTestSupport.h"

class GameModeDataTest : public ::testing::Test {
protected:
    // Worlds of 3, 4 and 2 levels: absolute ids 1-3, 4-7, 8-9.
    std::shared_ptr<GameModeData> age = MakeAge(GameMode::Prehistory, "Levels/Test/", {3, 4, 2});
};

TEST_F(GameModeDataTest, CountsLevelsAndStars) {
    EXPECT_EQ(age->OverallLevels(), 9);
    EXPECT_EQ(age->TotalStarsCountInMode(), 27);
    EXPECT_EQ(age->GetLastWorld()->worldId, 3);
    EXPECT_EQ(age->GetWorlds().size(), 3u);
}

TEST_F(GameModeDataTest, FindsLevelsByAbsoluteIdAndAnswersNoneOutside) {
    // World 1 takes ids 1 to 3, so id 5 is the second level of world 2.
    auto level = age->GetLevel(5);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->worldId, 2);
    EXPECT_EQ(level->levelId, 2);
    EXPECT_EQ(level->AllBullets(), 3);
    // Ids start at 1 and end at 9, so 0 and 10 are the nearest misses on both sides.
    EXPECT_FALSE(age->GetLevel(0));
    EXPECT_FALSE(age->GetLevel(age->OverallLevels() + 1));
    EXPECT_FALSE(age->GetWorld(4));
    EXPECT_EQ(age->GetWorldLevels(2).size(), 4u);
}

TEST_F(GameModeDataTest, PlacesEachLevelInItsWorld) {
    struct Case {
        int absoluteLevelId;
        std::pair<int, int> sequence;
        bool lastOfWorld;
    };
    // The pair is the place in the world counted from 0, then the size of that world. Id 6 is
    // third among ids 4 to 7, giving 2 of 4. A level is last when its place is one below the size.
    const std::vector<Case> cases = {
        {1, {0, 3}, false}, {2, {1, 3}, false}, {3, {2, 3}, true},  {4, {0, 4}, false},
        {6, {2, 4}, false}, {7, {3, 4}, true},  {8, {0, 2}, false}, {9, {1, 2}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(age->GetLevelSequenceNumbers(c.absoluteLevelId), c.sequence) << c.absoluteLevelId;
        EXPECT_EQ(age->IsLastWorldLevel(c.absoluteLevelId), c.lastOfWorld) << c.absoluteLevelId;
    }
}

TEST_F(GameModeDataTest, ALevelOutsideTheAgeIsAContentErrorNotACrash) {
    GameTestEngine engine;
    EXPECT_EQ(age->GetLevelSequenceNumbers(42), std::make_pair(0, 0));
    // An unknown level counts as the last of its world, so callers cannot read true here as proof
    // that the level exists.
    EXPECT_TRUE(age->IsLastWorldLevel(42));
    EXPECT_TRUE(age->GetWorldLevels(42).empty());
    // One error for each of the three lookups of 42.
    EXPECT_EQ(engine.logs().Count(LogLevel::Error), 3);
    auto empty = ScriptableObject::CreateInstance<GameModeData>();
    EXPECT_FALSE(empty->GetLastWorld());
    EXPECT_EQ(empty->OverallLevels(), 0);
}

TEST_F(GameModeDataTest, TemplatePathsFollowThePattern) {
    EXPECT_EQ(LevelsFactory::LevelsBuilder::GetLevelPath("Levels/Prehistory/", 2, 3),
              "Levels/Prehistory/Level2_3");
    EXPECT_EQ(LevelsFactory::LevelsBuilder::GetLevelPath("", 12, 1), "Level12_1");
    // Id 7 is the fourth level of world 2.
    EXPECT_EQ(age->GetLevelPath(*age->GetLevel(7)), "Levels/Test/Level2_4");
}

TEST(WorldsVisualsTest, ReusesTheLooksInOrder) {
    GameTestEngine engine;
    auto visuals = ScriptableObject::CreateInstance<WorldsVisuals>();
    // With no looks to choose from, the answer is a blank one and an error.
    EXPECT_EQ(visuals->GetVisuals(1).WorldBackground, "");
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "no world visuals"));
    for (const char* name : {"A", "B", "C"}) visuals->worldVisuals.push_back({name, "", ""});
    // The index is worldId - 1 wrapped over three looks, so 4 comes back to A. Below 1 it wraps
    // backwards: 0 gives -1, which must become 2 and so C. A bare % in C++ would leave it at -1.
    const std::vector<std::pair<int, std::string>> cases = {{1, "A"}, {3, "C"}, {4, "A"},
                                                            {5, "B"}, {0, "C"}, {-1, "B"}};
    for (auto& [worldId, background] : cases)
        EXPECT_EQ(visuals->GetVisuals(worldId).WorldBackground, background) << worldId;
}
