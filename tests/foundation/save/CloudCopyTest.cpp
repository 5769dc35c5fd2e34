#include <gtest/gtest.h>

#include "engine/data/JsonUtility.h"
#include "tests/foundation/save/SaveTestSupport.h"

namespace {
PlayGamesPlatform& PlayGames() {
    return PlayGamesPlatform::Instance();
}

// Puts the text into the cloud as raw bytes, bypassing the game's own save path, so that a test
// can also store content the game would not write.
void StoreCloudCopy(const std::string& text) {
    PlayGames().Store(UserPreferences::GPGSSaveName,
                      {{UserPreferences::GPGSSaveName, "", {}}, {text.begin(), text.end()}});
}

std::string RecordWithPlayTime(int hours, int minutes, int seconds, int money) {
    PlayerData data;
    data.totalPlayTime = SerializableTimeSpan(hours, minutes, seconds);
    data.money = money;
    return JsonUtility::ToJson(data);
}
}  // namespace

using CloudCopyTest = SaveTest;

TEST_F(CloudCopyTest, LoadRemoteReportsEachOutcome) {
    const std::string key = UserPreferences::DESKey();
    const std::string json = RecordWithPlayTime(0, 1, 0, 500);
    struct Case {
        const char* what;
        bool signedIn;
        SavedGameStatus open, read;
        std::optional<std::string> stored;
        const char* log;
        bool keepsCopy;
    };
    // The failures follow the order of the load: sign-in, open, read, empty content, deciphering,
    // parsing. The first three store a good copy, so the sign-in state or the status code alone
    // must cause the failure. "[]" deciphers properly but is not a record.
    const Case cases[] = {
        {"signed out", false, SavedGameStatus::Success, SavedGameStatus::Success,
         DES::EncryptToBase64(json, key), "[LOAD GAME] User not authenticated, remote load failed",
         false},
        {"open fails", true, SavedGameStatus::Timeout, SavedGameStatus::Success,
         DES::EncryptToBase64(json, key), "[LOAD GAME] Failed to open file, status: Timeout",
         false},
        {"read fails", true, SavedGameStatus::Success, SavedGameStatus::InternalError,
         DES::EncryptToBase64(json, key), "[LOAD GAME] Failed to read bytes, status: InternalError",
         false},
        {"nothing saved yet", true, SavedGameStatus::Success, SavedGameStatus::Success,
         std::nullopt, "[LOAD GAME] Loaded empty string - returning", false},
        {"undecipherable", true, SavedGameStatus::Success, SavedGameStatus::Success,
         DES::EncryptToBase64(json, "0therKey"), "[LOAD GAME] Remote data can't be deciphered",
         false},
        {"unparsable", true, SavedGameStatus::Success, SavedGameStatus::Success,
         DES::EncryptToBase64("[]", key), "[LOAD GAME] Remote data can't be parsed", false},
        {"read", true, SavedGameStatus::Success, SavedGameStatus::Success,
         DES::EncryptToBase64(json, key), nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The singleton outlives a case, so Reset comes before the settings of this one. Without
        // it the "nothing saved yet" case would find the copy stored by the case before.
        PlayGames().Reset();
        PlayGames().SetSignedIn(c.signedIn);
        PlayGames().SetOpenStatus(c.open);
        PlayGames().SetReadStatus(c.read);
        if (c.stored) StoreCloudCopy(*c.stored);
        engine.logs().Clear();
        UserPreferences* preferences = UserPreferences::instance();
        // Cleared so that has_value() below tells about this call.
        preferences->remoteData.reset();
        preferences->LoadRemote();

        EXPECT_EQ(preferences->remoteData.has_value(), c.keepsCopy);
        if (c.log) {
            EXPECT_TRUE(engine.logs().Contains(c.log)) << engine.logs().Dump();
        }
        if (c.keepsCopy) {
            EXPECT_TRUE(engine.logs().Contains("[LOAD GAME] Loaded game: " + json));
            EXPECT_EQ(preferences->remoteData->money, 500);
            EXPECT_EQ(PlayGames().lastOpenStrategy(),
                      SavedGameConflictStrategy::UseMostRecentlySaved);
        }
    }
}

TEST_F(CloudCopyTest, LoadTakesTheCopyWithMorePlayTimeAndTheCloudOnATie) {
    struct Case {
        SerializableTimeSpan local;
        bool takesLocal;
    };
    // The cloud copy has exactly one hour. One second more makes the local save win, while a tie
    // or one second less gives the cloud copy with its 900 money.
    const Case cases[] = {{SerializableTimeSpan(1, 0, 0), false},
                          {SerializableTimeSpan(1, 0, 1), true},
                          {SerializableTimeSpan(0, 59, 59), false}};
    PlayGames().SetSignedIn(true);
    StoreCloudCopy(
        DES::EncryptToBase64(RecordWithPlayTime(1, 0, 0, 900), UserPreferences::DESKey()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToString());
        PlayerData local;
        local.totalPlayTime = c.local;
        local.money = 300;
        WriteSaveJson(JsonUtility::ToJson(local));
        engine.logs().Clear();

        UserPreferences* preferences = UserPreferences::instance();
        // Load decides between the local save and remoteData, so the cloud copy has to be fetched
        // first.
        preferences->LoadRemote();
        ASSERT_TRUE(preferences->remoteData);
        // The result is checked without stepping a frame, so the coroutine must finish within this
        // call.
        preferences->StartCoroutine(preferences->Load());

        EXPECT_EQ(preferences->playerData.money, c.takesLocal ? 300 : 900);
        EXPECT_TRUE(engine.logs().Contains(c.takesLocal ? "[LOAD GAME] Loaded local data"
                                                        : "[LOAD GAME] Loaded remote data"));
        // Load uses up the fetched copy, which is why each case calls LoadRemote again.
        EXPECT_FALSE(preferences->remoteData);
    }
}

TEST_F(CloudCopyTest, TestSaveWritesTheSameTextAtMostOncePerMinute) {
    UserPreferences* preferences = Started();
    preferences->playerData.totalPlayTime = SerializableTimeSpan(2, 3, 4);

    // Signed out, the call neither commits nor logs. It does not start the one-minute limit
    // either, since the next call commits with the clock unchanged.
    preferences->TestSave();
    EXPECT_EQ(PlayGames().commitCount(), 0);
    EXPECT_FALSE(engine.logs().Contains("[SAVE GAME]"));

    PlayGames().SetSignedIn(true);
    preferences->TestSave();
    // No time has passed since the call before, so this one is dropped: one commit and one opened
    // file.
    preferences->TestSave();
    EXPECT_EQ(PlayGames().commitCount(), 1);
    EXPECT_EQ(engine.logs().Count("[SAVE GAME] Open file succeded"), 1);
    EXPECT_TRUE(engine.logs().Contains("[SAVE GAME] Saved Game with status: Success"));
    EXPECT_EQ(PlayGames().lastOpenStrategy(), SavedGameConflictStrategy::UseLongestPlaytime);

    auto stored = PlayGames().Stored(UserPreferences::GPGSSaveName);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->metadata.playedTime, std::chrono::seconds(2 * 3600 + 3 * 60 + 4));
    EXPECT_EQ(stored->metadata.description, "Saved game at 01/01/2024 00:00:00")
        << "the local date of the engine clock";
    const std::string text(stored->data.begin(), stored->data.end());
    EXPECT_EQ(DES::DecryptFromBase64(text, UserPreferences::DESKey()),
              JsonUtility::ToJson(preferences->playerData));
    // TestSave writes to the cloud and leaves the local save file alone.
    EXPECT_FALSE(FileSystem::Exists(SavePath()));

    engine.clock().Advance(59);
    preferences->TestSave();
    EXPECT_EQ(engine.logs().Count("[SAVE GAME] Open file succeded"), 1) << "59 s later";
    engine.clock().Advance(2);
    // At 59 + 2 = 61 s the limit is over. Making the open fail shows through its log line that a
    // new attempt was made, while the commit count stays at 1.
    PlayGames().SetOpenStatus(SavedGameStatus::InternalError);
    preferences->TestSave();
    EXPECT_TRUE(engine.logs().Contains("[SAVE GAME] Cannot open file, status: InternalError"));
    EXPECT_EQ(PlayGames().commitCount(), 1);
}
