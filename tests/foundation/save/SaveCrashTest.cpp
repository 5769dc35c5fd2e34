/*
 * Checks that an interrupted or concurrent save does not damage the save file. Save writes to a
 * temporary file beside it first, and a write fault hook lets a test kill the process or stop the
 * write at that stage. The tests then look at the folder, the raw file and the result of Load. Two
 * of them fork, so the child works on its own copy of the preferences and shares just the data
 * folder with the parent.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/data/JsonUtility.h"
#include "tests/foundation/save/SaveTestSupport.h"

using SaveCrashTest = SaveTest;

namespace {
// The temporary files that writes of the save left in the folder.
std::vector<std::string> TempFilesOf(const std::string& savePath) {
    std::vector<std::string> temps;
    const std::filesystem::path save(savePath);
    for (const auto& entry : std::filesystem::directory_iterator(save.parent_path())) {
        const std::string name = entry.path().filename().string();
        // The dot after the save's name keeps the save file itself out of the list.
        if (name.starts_with(save.filename().string() + ".") && name.ends_with(".tmp"))
            temps.push_back(entry.path().string());
    }
    return temps;
}
}  // namespace

TEST_F(SaveCrashTest, AProcessKilledMidSaveLeavesThePreviousSaveLoadable) {
    UserPreferences* preferences = Started();
    preferences->playerData.money = 111;
    preferences->Save();
    preferences->playerData.money = 222;

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The hook is set in the child alone, so the parent's later saves run normally. SIGKILL
        // cannot be caught, so the child gets no chance to clean up; the return value just
        // satisfies the signature.
        FileSystem::SetWriteFaultHook([](const std::string&) {
            raise(SIGKILL);
            return true;
        });
        preferences->Save();
        // A normal exit would fail the WIFSIGNALED check in the parent. _exit also keeps the child
        // from running on into the rest of the test program.
        _exit(0);  // not reached: the save must have been killed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(TempFilesOf(SavePath()).size(), 1u);
    engine.logs().Clear();
    // The parent still has 222 in memory, so reading 111 afterwards proves that the value came
    // from the file.
    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 111);
    EXPECT_FALSE(engine.logs().Contains("Local User Preferences doesn't exists"));

    // The next save clears what the killed one left.
    preferences->playerData.money = 333;
    preferences->Save();
    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 333);
    EXPECT_TRUE(TempFilesOf(SavePath()).empty());
}

TEST_F(SaveCrashTest, ASaveStoppedHalfWayKeepsTheOldFileWhole) {
    UserPreferences* preferences = Started();
    preferences->playerData.money = 111;
    preferences->Save();
    const std::string before = *FileSystem::ReadFile(SavePath());

    std::string tempSeen;
    // Returning false makes the write stop after the first half and Save report a failure. The
    // hook also notes the name of the temporary file for the checks below.
    FileSystem::SetWriteFaultHook([&](const std::string& temp) {
        tempSeen = temp;
        return false;
    });
    preferences->playerData.money = 222;
    preferences->Save();
    // The hook is set through a static function and refers to a local variable, so it is removed
    // as soon as the save is over.
    FileSystem::SetWriteFaultHook({});

    EXPECT_EQ(TempFilesOf(SavePath()), std::vector<std::string>{tempSeen});
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "Saving User Preferences failed"));
    EXPECT_EQ(*FileSystem::ReadFile(SavePath()), before);
    const std::string newText = DES::EncryptToBase64(JsonUtility::ToJson(preferences->playerData),
                                                     UserPreferences::DESKey());
    // The temporary file holds exactly the first half of the new text, rounded down, while the
    // real save still has its old bytes.
    EXPECT_EQ(FileSystem::ReadFile(tempSeen), newText.substr(0, newText.size() / 2));

    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 111);
}

// Two copies of the game saving into one data folder at once (a second launch, a backup tool
// restoring): whatever moment the file is read, it holds one whole save of one of them.
TEST_F(SaveCrashTest, TwoProcessesSavingAtOnceLeaveOnlyWholeSaves) {
    UserPreferences* preferences = Started();
    // The file must exist before the children start, since the parent reads it from its first pass
    // on and requires each read to succeed.
    preferences->Save();
    // Long names make each save large enough for a torn write to show.
    preferences->playerData.unlockedSkinsIds.assign(2000, std::string(100, 's'));
    constexpr int kSaves = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_NE(children[c], -1);
        if (children[c] == 0) {
            for (int i = 0; i < kSaves; ++i) {
                // The two children use separate ranges, 1000 to 1039 and 2000 to 2039, so the
                // value in the file tells which one wrote it.
                preferences->playerData.money = (c + 1) * 1000 + i;
                preferences->Save();
            }
            // Every save of both must have succeeded.
            _exit(engine.logs().Count(LogLevel::Error) == 0 ? 0 : 1);
        }
    }
    int reads = 0, torn = 0;
    auto reaped = [&] {
        int done = 0;
        for (pid_t child : children) {
            int status = 0;
            // WNOHANG returns at once, so the parent goes on reading while the children save. For
            // a child already collected waitpid returns -1, so no child is counted twice.
            if (waitpid(child, &status, WNOHANG) != child) continue;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
            ++done;
        }
        return done;
    };
    int finished = 0;
    while (finished < 2) {
        auto text = FileSystem::ReadFile(SavePath());
        ASSERT_TRUE(text);
        ++reads;
        auto record = UserPreferences::ReadSaveText(*text);
        // A text that cannot be turned back into a record counts as torn. The loop carries on, so
        // the final message can give the share of bad reads.
        if (!record) ++torn;
        finished += reaped();
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    auto last = UserPreferences::ReadSaveText(*FileSystem::ReadFile(SavePath()));
    ASSERT_TRUE(last);
    // Either child may finish last, but what remains must be the final save of one of them: 1039
    // or 2039.
    EXPECT_TRUE(last->money == 1000 + kSaves - 1 || last->money == 2000 + kSaves - 1)
        << last->money;
    EXPECT_EQ(last->unlockedSkinsIds.size(), 2000u);
    EXPECT_TRUE(TempFilesOf(SavePath()).empty());
}
