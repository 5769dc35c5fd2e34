/*
 * Checks the progress file itself: its name, its exact text, its enciphered form, and what loading
 * does with odd, damaged or very large content. A test usually plants a file, constructs a
 * GameModeProgress over it and then looks at both the loaded list and what the file holds now,
 * because construction alone can rewrite the file. WriteProgressText and ProgressText work on the
 * plain text, while ReadRaw sees the stored bytes. The order matters: raw bytes have to be read
 * before construction if they are to be compared with the backup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "level/progress/GameModeProgress.h"
#include "tests/level/data/LevelTestSupport.h"

namespace {
std::string ReadRaw(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, with no newline translation on Windows. A file that
    // can't be opened gives an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Compared character by character, so the order of the keys and the lack of spaces are part of the
// format.
const char* kPrehistoryDefault =
    R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false}]})";
const char* kMiddleAgeDefault =
    R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":true}]})";
}  // namespace

using ProgressFileTest = LevelTest;

TEST_F(ProgressFileTest, AFreshInstallWritesTheDefaultOfEachAgeAtOnce) {
    GameModeProgress prehistory(GameMode::Prehistory);
    GameModeProgress middleAge(GameMode::MiddleAge);
    EXPECT_EQ(prehistory.PROGRESS_FILE(), "pgrs_1.bin");
    EXPECT_EQ(middleAge.PROGRESS_FILE(), "pgrs_2.bin");
    // No save was called: the constructor writes the default when it finds no file.
    EXPECT_EQ(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
    EXPECT_EQ(ProgressText(GameMode::MiddleAge), kMiddleAgeDefault);
    EXPECT_TRUE(prehistory.IsUnlocked());
    EXPECT_FALSE(middleAge.IsUnlocked());
}

TEST_F(ProgressFileTest, WritesTheExactCompactTextInListOrder) {
    GameModeProgress progress(GameMode::Prehistory);
    progress.CompleteLvl(1, 3);
    EXPECT_EQ(ProgressText(GameMode::Prehistory),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":3,"isLocked":false},)"
              R"({"absoluteLevelId":2,"levelScore":0,"isLocked":false}]})");
}

TEST_F(ProgressFileTest, IsEncipheredUnderTheFileKeyAsBase64) {
    GameModeProgress progress(GameMode::Prehistory);
    std::ifstream file(engine.dataDir() / "pgrs_1.bin", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The key name would show up in the bytes if the JSON were stored as it is.
    EXPECT_EQ(raw.find("LevelsCompleted"), std::string::npos);
    // Nothing outside the Base64 alphabet may occur, and that includes line breaks.
    EXPECT_EQ(
        raw.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
}

TEST_F(ProgressFileTest, ReadsBackEntriesInAnyOrderWithGapsAndIgnoresOtherKeys) {
    // The ids 5, 1, 9 are out of order and have gaps. Loading must not sort or fill them, or the
    // text saved below would differ from this one.
    const std::string text =
        R"({"LevelsCompleted":[{"absoluteLevelId":5,"levelScore":2,"isLocked":false},)"
        R"({"absoluteLevelId":1,"levelScore":3,"isLocked":false},)"
        R"({"absoluteLevelId":9,"levelScore":0,"isLocked":true}]})";
    WriteProgressText(GameMode::MiddleAge, text);
    GameModeProgress progress(GameMode::MiddleAge);
    ASSERT_EQ(progress.levelsCompleted.size(), 3u);
    EXPECT_EQ(progress.levelsCompleted[0].absoluteLevelId, 5);
    EXPECT_EQ(progress.levelsCompleted[2].isLocked, true);
    progress.SaveProgress();
    EXPECT_EQ(ProgressText(GameMode::MiddleAge), text);

    // An entry may lack keys: a missing score reads as 0 and a missing lock as unlocked. The
    // unknown key "stars" is skipped, so its 3 doesn't end up as the score.
    WriteProgressText(GameMode::MiddleAge,
                      R"({"version":7,"LevelsCompleted":[{"absoluteLevelId":4,"stars":3}]})");
    GameModeProgress partial(GameMode::MiddleAge);
    ASSERT_EQ(partial.levelsCompleted.size(), 1u);
    EXPECT_EQ(partial.levelsCompleted[0].absoluteLevelId, 4);
    EXPECT_EQ(partial.levelsCompleted[0].levelScore, 0);
    EXPECT_FALSE(partial.levelsCompleted[0].isLocked);
}

// Every file that cannot give entries is treated as missing: the default, rewritten at once. What
// the file held is kept beside it as "<file>.bad".
TEST_F(ProgressFileTest, UnreadableFilesGiveTheDefaultProgressWrittenAtOnce) {
    struct Case {
        const char* name;
        std::string raw;  // written as the file's bytes when enciphered is false
        bool enciphered;
    };
    // Some cases fail before there is any text, others are readable text without a usable list.
    // The deeply nested one does hold an entry for level 3, yet level 1 is expected back: the
    // nesting makes the whole file count as unreadable, and it has to be refused without
    // exhausting the stack.
    const std::vector<Case> cases = {
        {"random bytes", std::string("\x01\xfe\x7f garbage \x80\x81", 15), false},
        {"cut Base64", "q83vEjRWeJA", false},
        {"empty file", "", false},
        {"empty text", "", true},
        {"not JSON", "LevelsCompleted", true},
        {"a JSON array", "[1,2,3]", true},
        {"no entries", R"({"LevelsCompleted":[]})", true},
        {"entries of the wrong type", R"({"LevelsCompleted":"all"})", true},
        {"no list at all", R"({"other":1})", true},
        {"nested ten thousand levels deep",
         R"({"x":)" + std::string(10000, '[') + std::string(10000, ']') +
             R"(,"LevelsCompleted":[{"absoluteLevelId":3}]})",
         true},
    };
    for (const Case& c : cases) {
        // Both ages are tried because their defaults differ in the lock.
        for (GameMode mode : {GameMode::Prehistory, GameMode::MiddleAge}) {
            const auto path = engine.dataDir() / ProgressFile(mode);
            if (c.enciphered) {
                WriteProgressText(mode, c.raw);
            } else {
                // The stream is a temporary, so it is flushed and closed at the end of this
                // statement, before the file is read again.
                std::ofstream(path, std::ios::binary | std::ios::trunc) << c.raw;
            }
            // Taken now because the constructor on the next line replaces the content.
            const std::string before = ReadRaw(path);
            GameModeProgress progress(mode);
            // The backup holds the exact bytes of this case, so a backup left by an earlier case
            // has to be overwritten.
            EXPECT_EQ(ReadRaw(path.string() + ".bad"), before) << c.name;
            ASSERT_EQ(progress.levelsCompleted.size(), 1u) << c.name;
            EXPECT_EQ(progress.levelsCompleted[0].absoluteLevelId, 1) << c.name;
            EXPECT_EQ(ProgressText(mode),
                      mode == GameMode::Prehistory ? kPrehistoryDefault : kMiddleAgeDefault)
                << c.name;
        }
    }
}

// Large but well-formed files load whole: unknown keys by the ten thousand, entries by the
// hundred thousand.
TEST_F(ProgressFileTest, FilesWithManyKeysOrEntriesLoad) {
    std::string manyKeys = "{";
    for (int i = 0; i < 50000; ++i)
        manyKeys += "\"u" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The list comes after all the unknown keys, so the reader has to get through the 50000 of
    // them to find it.
    manyKeys += R"("LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false}]})";
    WriteProgressText(GameMode::Prehistory, manyKeys);
    GameModeProgress keys(GameMode::Prehistory);
    ASSERT_EQ(keys.levelsCompleted.size(), 1u);
    EXPECT_EQ(keys.levelsCompleted[0].levelScore, 2);

    std::string manyEntries = R"({"LevelsCompleted":[)";
    for (int id = 1; id <= 100000; ++id)
        manyEntries += R"({"absoluteLevelId":)" + std::to_string(id) + R"(,"isLocked":false},)";
    // Each entry ended in a comma, and the last one is turned into the bracket that closes the
    // list.
    manyEntries.back() = ']';
    WriteProgressText(GameMode::MiddleAge, manyEntries + "}");
    GameModeProgress entries(GameMode::MiddleAge);
    EXPECT_EQ(entries.levelsCompleted.size(), 100000u);
    EXPECT_EQ(entries.LastUnlockedLevel().absoluteLevelId, 100000);
    // A backup is made when a file is refused, so its absence shows that both were accepted as
    // they were.
    EXPECT_FALSE(std::filesystem::exists(engine.dataDir() / "pgrs_1.bin.bad"));
    EXPECT_FALSE(std::filesystem::exists(engine.dataDir() / "pgrs_2.bin.bad"));
}

TEST_F(ProgressFileTest, ResetDeletesTheFileAndWritesTheDefaultAgain) {
    GameModeProgress progress(GameMode::Prehistory);
    progress.CompleteLvl(1, 3);
    progress.CompleteLvl(2, 1);
    progress.DeleteProgress();
    // The two wins had brought the list to levels 1, 2 and 3, so the reset has to shrink the list
    // in memory as well as the file.
    ASSERT_EQ(progress.levelsCompleted.size(), 1u);
    EXPECT_EQ(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
    EXPECT_EQ(GameModeProgress(GameMode::Prehistory).levelsCompleted.size(), 1u);
}
