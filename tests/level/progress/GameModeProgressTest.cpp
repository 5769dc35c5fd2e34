/*
 * Checks the progress of one age: which level is its frontier, what a win or a skip does to the
 * list, and when a change in memory reaches the file. Constructing a progress loads or creates the
 * age's file, the methods then change levelsCompleted, and a save turns that list into the text
 * ProgressText reads back. Tests of pure list rules swap in a list through With, while those about
 * saving look at the stored text or at a second instance.
 */
#include "level/progress/GameModeProgress.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/level/data/LevelTestSupport.h"

namespace {
// A progress whose list is exactly these entries.
GameModeProgress With(std::vector<LevelProgress> entries) {
    GameModeProgress progress(GameMode::MiddleAge);
    // The constructor has already filled the list from the file or the default, so it is replaced,
    // not appended to. Nothing is saved here: the file keeps its old content until a method that
    // saves is called.
    progress.levelsCompleted.assign(entries.begin(), entries.end());
    return progress;
}

LevelProgress Unlocked(int id, int score = 0) {
    return LevelProgress(id, score);
}
LevelProgress Locked(int id) {
    // The type of the second argument picks the constructor: a bool is the lock, an int is a
    // score. Passing 1 instead of true would give an unlocked entry with one star.
    return LevelProgress(id, true);
}
}  // namespace

using GameModeProgressTest = LevelTest;

TEST_F(GameModeProgressTest, LastUnlockedLevelIsTheFirstEntryOrALaterUnlockedHigherOne) {
    struct Case {
        const char* name;
        std::vector<LevelProgress> entries;
        int expected;
    };
    // The search starts from the first entry, locked or not, and moves on to a later entry that is
    // unlocked and has a higher id. For 4 locked, 2, 6 it starts at 4, passes over 2 as lower and
    // ends at 6.
    const std::vector<Case> cases = {
        {"unordered ids", {Unlocked(1), Unlocked(3), Unlocked(2)}, 3},
        {"level 1 still locked", {Locked(1)}, 1},
        {"next level locked", {Unlocked(1), Locked(2)}, 1},
        {"locked higher entries are passed over", {Unlocked(1), Unlocked(2), Locked(5)}, 2},
        {"a locked first entry still counts", {Locked(4), Unlocked(2), Unlocked(6)}, 6},
        {"lower unlocked entries never replace it", {Locked(4), Unlocked(2), Unlocked(3)}, 4},
        {"gaps in the ids", {Unlocked(1), Unlocked(7), Unlocked(4)}, 7},
    };
    for (const Case& c : cases) {
        GameModeProgress progress = With(c.entries);
        EXPECT_EQ(progress.LastUnlockedLevel().absoluteLevelId, c.expected) << c.name;
    }
}

TEST_F(GameModeProgressTest, WinningALevelUnlocksTheNextAndWritesTheFile) {
    GameModeProgress progress =
        With({Unlocked(1, 3), Unlocked(2, 2), Unlocked(3, 1), Unlocked(4, 3), Unlocked(5)});
    progress.CompleteLvl(5, 2);
    ASSERT_EQ(progress.levelsCompleted.size(), 6u);
    EXPECT_EQ(progress.levelsCompleted[4].levelScore, 2);
    EXPECT_EQ(progress.levelsCompleted[5].absoluteLevelId, 6);
    EXPECT_EQ(progress.levelsCompleted[5].levelScore, 0);
    EXPECT_FALSE(progress.levelsCompleted[5].isLocked);
    EXPECT_NE(ProgressText(GameMode::MiddleAge)
                  .find(R"({"absoluteLevelId":6,"levelScore":0,"isLocked":false})"),
              std::string::npos);
    // The count takes in level 6, which the win has just opened and which has no score yet.
    EXPECT_EQ(progress.CompletedLvlsCount(), 6);
}

TEST_F(GameModeProgressTest, KeepsTheBestScore) {
    GameModeProgress progress(GameMode::Prehistory);
    progress.CompleteLvl(1, 3);
    progress.CompleteLvl(1, 1);
    EXPECT_EQ(progress.GetLevelStatus(1).levelScore, 3);
    // A skip records no stars but still unlocks the next level.
    progress.CompleteLvl(2, 0);
    EXPECT_EQ(progress.GetLevelStatus(2).levelScore, 0);
    EXPECT_FALSE(progress.GetLevelStatus(3).isLocked);
}

TEST_F(GameModeProgressTest, AMissingEntryIsAddedLockedInMemoryUntilTheNextSave) {
    GameModeProgress progress(GameMode::Prehistory);
    const std::string before = ProgressText(GameMode::Prehistory);
    // Held by reference, because the unlock below has to change the stored entry and not a copy.
    LevelProgress& entry = progress.GetLevelStatus(7);
    EXPECT_TRUE(entry.isLocked);
    EXPECT_EQ(entry.levelScore, 0);
    EXPECT_EQ(progress.levelsCompleted.size(), 2u);
    EXPECT_EQ(ProgressText(GameMode::Prehistory), before);
    // Entries handed out stay valid while more are added.
    for (int id = 8; id < 100; ++id) progress.GetLevelStatus(id);
    entry.setUnlocked();
    EXPECT_FALSE(progress.GetLevelStatus(7).isLocked);
    progress.SaveProgress();
    EXPECT_NE(ProgressText(GameMode::Prehistory)
                  .find(R"({"absoluteLevelId":7,"levelScore":0,"isLocked":false})"),
              std::string::npos);
}

TEST_F(GameModeProgressTest, UnlockOpensTheAgeAndSaves) {
    GameModeProgress progress(GameMode::MiddleAge);
    EXPECT_FALSE(progress.IsUnlocked());
    progress.Unlock();
    EXPECT_TRUE(progress.IsUnlocked());
    // A second instance has only the file to go by, so it proves that Unlock saved.
    EXPECT_EQ(GameModeProgress(GameMode::MiddleAge).IsUnlocked(), true);
}

TEST_F(GameModeProgressTest, StarsAreTheCompletedWorlds) {
    auto age = MakeAge(GameMode::MiddleAge, "Levels/MiddleAge/", {3, 3, 3});
    UseAges({age.get()});
    struct Case {
        const char* name;
        std::vector<LevelProgress> entries;
        int stars;
    };
    // A star needs a whole world behind the frontier. With three levels a world, frontier 9 has
    // eight levels behind it, which fills worlds 1 to 3 and 4 to 6 and gives 2 stars; 10 lies past
    // the last level and gives 3.
    const std::vector<Case> cases = {
        {"first world", {Unlocked(1), Unlocked(2)}, 0},
        {"second world reached", {Unlocked(1), Unlocked(2), Unlocked(3), Unlocked(4)}, 1},
        {"last level of the age", {Unlocked(1), Unlocked(9)}, 2},
        {"age finished", {Unlocked(1), Unlocked(9), Unlocked(10)}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(With(c.entries).GetStarsInMode(), c.stars) << c.name;
}
