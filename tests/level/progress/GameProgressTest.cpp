/*
 * Checks how the two ages combine into one game progress: the age in play, the total of stars, the
 * progress number and the reset. A test describes each age as progress text, Started writes those
 * texts to the files and then asks for the singleton, which reads them as it is created. The age
 * data given to UseAges sets how many levels and worlds exist, so it decides when a frontier lies
 * past the end. The singleton and the files outlast a single case, so the table tests clear both
 * before each one.
 */
#include "level/progress/GameProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/data/LevelTestSupport.h"

namespace {
// Progress text with entries 1..last unlocked (score 3) and, when lockedNext, last + 1 locked.
std::string UnlockedUpTo(int last, bool lockedNext = false) {
    std::string text = R"({"LevelsCompleted":[)";
    for (int id = 1; id <= last; ++id) {
        // The comma goes before each entry but the first, so the list can be closed without a
        // trailing one.
        if (id > 1) text += ",";
        text +=
            R"({"absoluteLevelId":)" + std::to_string(id) + R"(,"levelScore":3,"isLocked":false})";
    }
    // This piece opens with a comma, so last has to be at least 1 for the text to stay valid JSON.
    if (lockedNext)
        text += R"(,{"absoluteLevelId":)" + std::to_string(last + 1) +
                R"(,"levelScore":0,"isLocked":true})";
    return text + "]}";
}
}  // namespace

// Two small ages shared by the tests: Prehistory has levels 1 to 9 in three worlds, MiddleAge has
// levels 1 to 6 in two. A frontier of 10 or 7 therefore means that the age is finished.
class GameProgressTest : public LevelTest {
protected:
    // The ages are declared further down but are built before this body runs, so the pointers are
    // valid. UseAges gets raw pointers, and the fixture keeps ownership for the length of the
    // test.
    GameProgressTest() { UseAges({prehistory.get(), middleAge.get()}); }

    // The singleton as the boot makes it, over progress files written before.
    GameProgress* Started(const std::string& prehistoryText, const std::string& middleAgeText) {
        // An empty text writes no file at all, so that age starts from its default as on a fresh
        // install. The writes have to come before instance(), since a singleton that already
        // exists would not see them.
        if (!prehistoryText.empty()) WriteProgressText(GameMode::Prehistory, prehistoryText);
        if (!middleAgeText.empty()) WriteProgressText(GameMode::MiddleAge, middleAgeText);
        return GameProgress::instance();
    }

    std::shared_ptr<GameModeData> prehistory =
        MakeAge(GameMode::Prehistory, "Levels/Prehistory/", {3, 3, 3});
    std::shared_ptr<GameModeData> middleAge =
        MakeAge(GameMode::MiddleAge, "Levels/MiddleAge/", {3, 3});
};

TEST_F(GameProgressTest, TheAgeInPlayIsTheFirstWhoseFrontierStillExists) {
    struct Case {
        const char* name;
        std::string prehistory, middleAge;
        GameMode expected;  // Non: every age is finished
        int level;
    };
    // An age is passed over once its frontier is beyond its last level. In the third case
    // Prehistory is at 10 of 9, so MiddleAge is in play at level 1, although that entry is still
    // locked. In the fifth, level 9 is still to be won, so Prehistory stays in play however far
    // MiddleAge has come.
    const std::vector<Case> cases = {
        {"fresh install", "", "", GameMode::Prehistory, 1},
        {"inside Prehistory", UnlockedUpTo(5, true), "", GameMode::Prehistory, 5},
        {"Prehistory finished, MiddleAge never unlocked", UnlockedUpTo(10), "", GameMode::MiddleAge,
         1},
        {"Prehistory finished, inside MiddleAge", UnlockedUpTo(10), UnlockedUpTo(4),
         GameMode::MiddleAge, 4},
        {"MiddleAge ahead but Prehistory not finished", UnlockedUpTo(9), UnlockedUpTo(7),
         GameMode::Prehistory, 9},
        {"every age finished", UnlockedUpTo(10), UnlockedUpTo(7), GameMode::Non, 0},
    };
    for (const Case& c : cases) {
        // The singleton of the last case still holds that case's progress. It has to go before new
        // files are written, and the ages are handed over again after the restart.
        RestartSingletons();
        UseAges({prehistory.get(), middleAge.get()});
        // The files survive the restart. Without the removal, a case with an empty text would read
        // what an earlier case left.
        for (GameMode mode : {GameMode::Prehistory, GameMode::MiddleAge})
            std::filesystem::remove(engine.dataDir() / ProgressFile(mode));
        GameProgress* progress = Started(c.prehistory, c.middleAge);
        GameModeProgress* actual = progress->GetActualProgress();
        if (c.expected == GameMode::Non) {
            EXPECT_EQ(actual, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(actual, nullptr) << c.name;
        EXPECT_EQ(actual->GameMode(), c.expected) << c.name;
        EXPECT_EQ(actual->LastUnlockedLevel().absoluteLevelId, c.level) << c.name;
    }
}

TEST_F(GameProgressTest, EveryAgeFinishedGivesEachAgeItsLastWorldAsStars) {
    GameProgress* progress = Started(UnlockedUpTo(10), UnlockedUpTo(7));
    EXPECT_EQ(progress->GetProgress(GameMode::Prehistory)->GetStarsInMode(), 3);
    EXPECT_EQ(progress->GetProgress(GameMode::MiddleAge)->GetStarsInMode(), 2);
    // Three worlds of Prehistory and two of MiddleAge make 5.
    EXPECT_EQ(progress->AcquiredStarsCount(), 5);
}

TEST_F(GameProgressTest, AFrontierWithoutATemplateCountsAsFinishedAndIsLogged) {
    // The path is changed before the singleton exists. Level 4 is the first level of the second
    // world, so the template looked for is Level2_1 under a folder that has none.
    prehistory->levelsPath = "Levels/Nowhere/";
    GameProgress* progress = Started(UnlockedUpTo(4, true), "");
    GameModeProgress* actual = progress->GetActualProgress();
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->GameMode(), GameMode::MiddleAge);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "Levels/Nowhere/Level2_1"))
        << engine.logs().Dump();
}

TEST_F(GameProgressTest, TheProgressNumberIsTheWorldReachedOverBothAges) {
    struct Case {
        const char* name;
        std::string prehistory, middleAge;
        int expected;
    };
    // The number is one more than the worlds completed in both ages. Frontier 3 is still in the
    // first world and gives 1, frontier 4 gives 2, a finished Prehistory gives 3 + 1 = 4, and one
    // MiddleAge world on top gives 5.
    const std::vector<Case> cases = {
        {"fresh install", "", "", 1},
        {"two stages won", UnlockedUpTo(3), "", 1},
        {"three stages won", UnlockedUpTo(4), "", 2},
        {"Prehistory finished", UnlockedUpTo(10), "", 4},
        {"and one MiddleAge world", UnlockedUpTo(10), UnlockedUpTo(4), 5},
    };
    for (const Case& c : cases) {
        RestartSingletons();
        UseAges({prehistory.get(), middleAge.get()});
        for (GameMode mode : {GameMode::Prehistory, GameMode::MiddleAge})
            std::filesystem::remove(engine.dataDir() / ProgressFile(mode));
        EXPECT_EQ(Started(c.prehistory, c.middleAge)->GetCurrentAbsoluteLvl(), c.expected)
            << c.name;
    }
}

TEST_F(GameProgressTest, SetProgressCompletesTheLevelOfThatAge) {
    GameProgress* progress = Started("", "");
    progress->SetProgress(GameMode::Prehistory, 1, 2);
    // The win is on disk without a separate save, together with the level it opened.
    EXPECT_EQ(ProgressText(GameMode::Prehistory),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
              R"({"absoluteLevelId":2,"levelScore":0,"isLocked":false}]})");
}

TEST_F(GameProgressTest, AnAgeWithoutProgressIsLoggedAndAnswersNothing) {
    GameProgress* progress = Started("", "");
    EXPECT_EQ(progress->GetProgress(GameMode::Non), nullptr);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "GAME MODE PROGRESS NO INITIALIZED: Non"));
}

TEST_F(GameProgressTest, DeleteProgressResetsEveryAge) {
    GameProgress* progress = Started(UnlockedUpTo(10), UnlockedUpTo(7));
    progress->DeleteProgress();
    EXPECT_EQ(ProgressText(GameMode::Prehistory),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false}]})");
    // The two defaults differ in the lock: level 1 is open in Prehistory but locked in MiddleAge.
    EXPECT_EQ(ProgressText(GameMode::MiddleAge),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":true}]})");
    // The same singleton is used on after the reset, so its lists were reset along with the files.
    EXPECT_EQ(progress->GetActualProgress()->GameMode(), GameMode::Prehistory);
}
