/*
 * Checks the rules between stages: what a result pays, which level follows, how a level is handed
 * to the game and when it may be skipped. The money rules are pure arithmetic and run without an
 * engine. The rest use the shipped ages and go through shared singletons: levels come from
 * GameModeDataManager, the chosen one is left in Globals, and GameProgress decides skips and first
 * entries.
 */
#include "level/data/GameplayeHelper.h"

#include <gtest/gtest.h>

#include "foundation/globals/Globals.h"
#include "level/progress/GameProgress.h"
#include "tests/level/data/LevelTestSupport.h"

TEST(GameplayeHelperMoneyTest, PaysTwentyCoinsForEveryStarAboveTheOldBest) {
    struct Case {
        int oldStars, currentStars, coins;
    };
    // Coins are 20 times the gain in stars and never negative: 1 to 3 pays 40, while 3 to 1 pays 0
    // and not -40.
    const std::vector<Case> cases = {
        {0, 1, 20}, {0, 3, 60}, {1, 2, 20}, {2, 3, 20}, {1, 3, 40},
        {3, 1, 0},  {1, 1, 0},  {3, 3, 0},  {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameplayeHelper::GetWonMoney(c.oldStars, c.currentStars), c.coins)
            << c.oldStars << " -> " << c.currentStars;
    // A count outside 0 to 3 pays nothing. It is not cut down to the nearest valid one, so 4 gives
    // 0 and not 60.
    const std::vector<std::pair<int, int>> perStars = {{-1, 0}, {0, 0},  {1, 20},
                                                       {2, 40}, {3, 60}, {4, 0}};
    for (auto& [stars, coins] : perStars)
        EXPECT_EQ(GameplayeHelper::GetMoneyForStars(stars), coins) << stars;
}

// Over the shipped ages: Prehistory has worlds of 3, 3 and 3 levels, MiddleAge of 3 and 3.
using GameplayeHelperTest = LevelTest;

TEST_F(GameplayeHelperTest, TheNextLevelCrossesWorldEndsAndStopsAtTheAgeEnd) {
    struct Case {
        GameMode mode;
        int current;
        int nextWorld, nextLevel;  // nextWorld 0: none
    };
    // Absolute ids go up by one even across a world's end: 3 is the last level of world 1, so 4 is
    // level 1 of world 2. Level 23 leads to 24, the third level of world 8, and after 24 there is
    // none.
    const std::vector<Case> cases = {
        {GameMode::Prehistory, 1, 1, 2}, {GameMode::Prehistory, 3, 2, 1},
        {GameMode::Prehistory, 6, 3, 1}, {GameMode::Prehistory, 24, 0, 0},
        {GameMode::MiddleAge, 3, 2, 1},  {GameMode::MiddleAge, 23, 8, 3},
        {GameMode::MiddleAge, 24, 0, 0},
    };
    for (const Case& c : cases) {
        auto current =
            GameModeDataManager::instance()->GetGameModeData(c.mode)->GetLevel(c.current);
        ASSERT_TRUE(current);
        auto next = GameplayeHelper::GetNextLevel(SinglePlayerGameData(c.mode, current));
        if (c.nextWorld == 0) {
            EXPECT_FALSE(next) << GameModeName(c.mode) << " " << c.current;
            // There is no next level to look into in these rows.
            continue;
        }
        ASSERT_TRUE(next) << GameModeName(c.mode) << " " << c.current;
        EXPECT_EQ(next->absoluteLevelId, c.current + 1);
        EXPECT_EQ(next->worldId, c.nextWorld);
        EXPECT_EQ(next->levelId, c.nextLevel);
    }
    // Game data without a level has no next level either.
    EXPECT_FALSE(GameplayeHelper::GetNextLevel(SinglePlayerGameData(GameMode::Prehistory, {})));
}

TEST_F(GameplayeHelperTest, InitializeGameDataHandsTheLevelOverEvenWhenThereIsNone) {
    // With three levels to a world, id 4 is the first level of world 2.
    auto level = GameplayeHelper::InitializeGameData(GameMode::MiddleAge, 4);
    ASSERT_TRUE(level);
    const SinglePlayerGameData& data = Globals::instance()->gameData;
    EXPECT_EQ(data.Mode(), GameMode::MiddleAge);
    ASSERT_TRUE(data.LevelData());
    EXPECT_EQ(data.LevelData()->worldId, 2);
    EXPECT_EQ(data.LevelData()->levelId, 1);

    // The age ends at 24. The failed request still replaces the shared data: the mode changes and
    // the level is emptied, so the MiddleAge level from above is not left behind. Callers must
    // check the result before they start a stage.
    EXPECT_FALSE(GameplayeHelper::InitializeGameData(GameMode::Prehistory, 25));
    EXPECT_EQ(Globals::instance()->gameData.mode, GameMode::Prehistory);
    EXPECT_FALSE(Globals::instance()->gameData.levelData);
}

TEST_F(GameplayeHelperTest, SkipsAndFirstEntersFollowTheProgress) {
    GameModeProgress* prehistory = GameProgress::instance()->GetProgress(GameMode::Prehistory);
    const LevelData first{1, 1, 1, 2};
    const LevelData second{1, 2, 2, 2};
    EXPECT_TRUE(GameplayeHelper::CanLevelBeSkipped(GameMode::Prehistory, first));
    // Two records exist at this point, before any level has been completed.
    EXPECT_EQ(prehistory->levelsCompleted.size(), 2u);
    EXPECT_TRUE(GameplayeHelper::IsFirstEnter(first));
    EXPECT_TRUE(GameplayeHelper::NeedShowPapers(first));

    // Level 1 completed with two stars. This one call turns all three answers for it to false.
    prehistory->CompleteLvl(1, 2);
    EXPECT_FALSE(GameplayeHelper::CanLevelBeSkipped(GameMode::Prehistory, first));
    EXPECT_FALSE(GameplayeHelper::IsFirstEnter(first));
    EXPECT_FALSE(GameplayeHelper::NeedShowPapers(first));
    EXPECT_TRUE(GameplayeHelper::IsFirstEnter(second));
    // A first entry alone does not call for the papers: level 2 has not been entered, yet it needs
    // none.
    EXPECT_FALSE(GameplayeHelper::NeedShowPapers(second));
}
