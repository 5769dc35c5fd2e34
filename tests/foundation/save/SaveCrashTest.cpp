#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/JsonUtility.h"
#include "tests/foundation/save/SaveTestSupport.h"

using SaveCrashTest = SaveTest;

namespace {
// A save whose temporary file holds half of the new text when the write stops.
void ExpectHalfWritten(const std::string& savePath, const std::string& newText) {
    auto temp = FileSystem::ReadFile(FileSystem::TempPathFor(savePath));
    ASSERT_TRUE(temp);
    EXPECT_EQ(*temp, newText.substr(0, newText.size() / 2));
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
        FileSystem::SetWriteFaultHook([](const std::string&) {
            raise(SIGKILL);
            return true;
        });
        preferences->Save();
        _exit(0);  // not reached: the save must have been killed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_NE(FileSystem::ReadFile(FileSystem::TempPathFor(SavePath())), std::nullopt);
    engine.logs().Clear();
    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 111);
    EXPECT_FALSE(engine.logs().Contains("Local User Preferences doesn't exists"));

    preferences->playerData.money = 333;
    preferences->Save();
    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 333);
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(SavePath())));
}

TEST_F(SaveCrashTest, ASaveStoppedHalfWayKeepsTheOldFileWhole) {
    UserPreferences* preferences = Started();
    preferences->playerData.money = 111;
    preferences->Save();
    const std::string before = *FileSystem::ReadFile(SavePath());

    std::string tempSeen;
    FileSystem::SetWriteFaultHook([&](const std::string& temp) {
        tempSeen = temp;
        return false;
    });
    preferences->playerData.money = 222;
    preferences->Save();
    FileSystem::SetWriteFaultHook({});

    EXPECT_EQ(tempSeen, FileSystem::TempPathFor(SavePath()));
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "Saving User Preferences failed"));
    EXPECT_EQ(*FileSystem::ReadFile(SavePath()), before);
    const std::string newText = DES::EncryptToBase64(JsonUtility::ToJson(preferences->playerData),
                                                     UserPreferences::DESKey());
    ExpectHalfWritten(SavePath(), newText);

    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 111);
}
