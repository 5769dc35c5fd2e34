/*
 * Runs the player's record through its whole life on disk: a file is written into the test's data
 * folder, the UserPreferences singleton reads it on its first engine frame or through an explicit
 * Load, the test changes playerData, and Save enciphers the record's JSON back to the same path.
 * Started() covers the usual boot, so a file or key that the boot should see has to be in place
 * before it is called. The keys are cached, so a change to ZQ_SAVE_KEY takes effect only after
 * SaveKeys::Reload(). Other tests start the play-time clock with InitializePlayerData and move it
 * on with scaled engine time.
 */
#include "foundation/save/UserPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/data/JsonUtility.h"
#include "tests/foundation/save/SaveTestSupport.h"
#include "tests/support/FileSizeLimit.h"

namespace {
// A new record as saved, with the save date it was given.
std::string NewRecordJson(const std::string& saveDate) {
    // The text is compared with the saved record as a whole, so key order, spacing and defaults
    // all count. A field added to, moved in or removed from PlayerData has to be changed here too.
    return R"({"music":true,"sound":true,"blood":true,"vibration":true,)"
           R"("displayedInterstitialAdsNumber":0,"watchedV4VCAdsNumber":0,"completedGamesNumber":0,)"
           R"("gameRestarts":0,"gameRuns":0,"levelsCounter":0,"levelsCompleted":0,"gameRated":false,)"
           R"("rateAppsShowed":0,"stagesSkiped":0,"skipWorld":0,"chestPanelOpenedTimes":0,)"
           R"("moneyStorage":{"moneyStorages":[]},"money":100,"gems":30,"playerName":"",)"
           R"("userId":"","saveDate":")" +
           saveDate +
           R"(","RODOAccepted":false,"showNewTagOnKillingSpreeGameMode":true,)"
           R"("showNewTagOnBombsGameMode":true,"totalPlayTime":{"_hours":0,"_minutes":0,"_seconds":0},)"
           R"("achievements":[],"cabinets":[],"unlockedSkinsIds":[],"equipedSkinId":"",)"
           R"("visitedBonusLevelIDs":[],"coinsAdsWatched":0,"extraMoneySkipped":0,)"
           R"("currentMoneyMultiplier":1,)"
           R"("enemiesKilled":[{"mode":1,"enemiesKilled":0},{"mode":2,"enemiesKilled":0}]})";
}

// Comparing the JSON covers every saved field without listing them. The date is copied over first
// because it is the one field allowed to differ from a fresh record.
bool IsNewRecord(const PlayerData& data) {
    PlayerData fresh;
    fresh.saveDate = data.saveDate;
    return JsonUtility::ToJson(data) == JsonUtility::ToJson(fresh);
}

// A record with this many keys that the record does not have before its own.
std::string WithUnknownKeys(int count, const std::string& known) {
    // Each unknown key ends with a comma, so the known part must not be empty, or the object would
    // end in a stray comma and stop being valid JSON.
    std::string json = "{";
    for (int i = 0; i < count; ++i)
        json += "\"unknown" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return json + known + "}";
}

std::string RandomBytes(size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}
}  // namespace

using UserPreferencesTest = SaveTest;

// With no file on disk the record keeps its constructed defaults, and starting alone writes
// nothing: the file appears only after a Save.
TEST_F(UserPreferencesTest, FirstRunStartsFromTheDefaults) {
    UserPreferences* preferences = Started();
    const PlayerData& data = preferences->playerData;
    EXPECT_TRUE(engine.logs().Contains("Local User Preferences doesn't exists"));
    EXPECT_EQ(data.money, 100);
    EXPECT_EQ(data.gems, 30);
    EXPECT_TRUE(data.music && data.sound && data.vibration);
    ASSERT_EQ(data.enemiesKilled.size(), 2u);
    EXPECT_EQ(data.enemiesKilled[0].mode, GameMode::Prehistory);
    EXPECT_EQ(data.enemiesKilled[1].mode, GameMode::MiddleAge);
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
}

TEST_F(UserPreferencesTest, SavesTheRecordAsOneLineOfBase64OfItsCompactJson) {
    UserPreferences* preferences = Started();
    // A placeholder date shows that Save stamps the live record itself, not just the text it
    // writes. The date it chose is then read back to build the expected file.
    preferences->playerData.saveDate = "old";
    preferences->Save();

    EXPECT_TRUE(engine.logs().Contains("Saving User Preferences"));
    const std::string saveDate = preferences->playerData.saveDate;
    EXPECT_NE(saveDate, "old");
    EXPECT_FALSE(saveDate.empty());
    EXPECT_EQ(SavedJson(), NewRecordJson(saveDate));
    const std::string raw = *FileSystem::ReadFile(SavePath());
    // Enciphering the same text again must give the same characters, so the cipher output depends
    // only on text and key. A random start value per save would break this comparison.
    EXPECT_EQ(raw, DES::EncryptToBase64(NewRecordJson(saveDate), UserPreferences::DESKey()));
    EXPECT_EQ(raw.find_first_of("\r\n"), std::string::npos);
}

TEST_F(UserPreferencesTest, TheSaveDateIsTheLocalDateAndTimeOfTheEngineClock) {
    using namespace std::chrono;
    UserPreferences* preferences = Started();
    // The calendar takes a UTC instant and an offset: 13:04:05 UTC with 2 h added is 15:04:05
    // local. Advancing the engine clock by 3600 s moves the stamp to 16:04:05, so the date follows
    // the engine's clock and not the machine's.
    engine.clock().SetCalendar(
        {system_clock::time_point{sys_days{2026y / 8 / 25}} + 13h + 4min + 5s, 2h});
    preferences->Save();
    EXPECT_EQ(preferences->playerData.saveDate, "08/25/2026 15:04:05");
    engine.clock().Advance(3600);
    preferences->Save();
    EXPECT_EQ(preferences->playerData.saveDate, "08/25/2026 16:04:05");
    EXPECT_EQ(SavedJson(), NewRecordJson("08/25/2026 16:04:05"));
}

TEST_F(UserPreferencesTest, WritesNestedRecordsAndFloatsInTheirShortestForm) {
    UserPreferences* preferences = Started();
    PlayerData& data = preferences->playerData;
    AchievementSaveData achievement;
    achievement.GPGSId = "CgkIrzLdNqXhEAIQCQ";
    // 0.1f is not exactly 0.1, yet it must be written as 0.1, the shortest text that reads back as
    // the same float. A whole float keeps its decimal point, so 3 becomes 3.0, unlike the int
    // fields.
    achievement.completionValue = 0.1f;
    achievement.valueNeededToUnlock = 3;
    data.achievements = {achievement};
    CabinetSaveData cabinet;
    cabinet.isCurrent = true;
    cabinet.achievementGPGSIds = {"CgkIrzLdNqXhEAIQCQ"};
    data.cabinets = {cabinet};
    data.moneyStorage.AddMoney(GameMode::MiddleAge, 40);
    data.totalPlayTime = SerializableTimeSpan(1, 0, 5);
    preferences->Save();

    const std::string json = SavedJson();
    EXPECT_NE(json.find(R"("moneyStorage":{"moneyStorages":[{"mode":2,"money":40}]})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("totalPlayTime":{"_hours":1,"_minutes":0,"_seconds":5})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("achievements":[{"GPGSName":"","GPGSId":"CgkIrzLdNqXhEAIQCQ",)"
                        R"("revealed":false,"completionValue":0.1,"valueNeededToUnlock":3.0,)"
                        R"("isRewardClaimed":false,"coinsReward":0,"lastSaved":""}])"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("cabinets":[{"isCurrent":true,"isCompleted":false,)"
                        R"("achievementGPGSIds":["CgkIrzLdNqXhEAIQCQ"]}])"),
              std::string::npos);
}

// A file that loads as a new record is kept as "userPreferences.dat.bad" before anything can
// replace it.
TEST_F(UserPreferencesTest, LoadsEachKindOfFileAsTheFormatSays) {
    const std::string key = UserPreferences::DESKey();
    const std::string good = DES::EncryptToBase64(R"({"money":5,"gems":7})", key);
    // When loadsAsNew is set, the loop checks the whole record itself and check stays null;
    // otherwise check must be given, because it is called without a test for null.
    struct Case {
        const char* what;
        std::string raw;
        bool loadsAsNew;
        std::function<void(const PlayerData&)> check;
    };
    // The table draws the line between damage and tolerance. Text that deciphers to a JSON object
    // is read key by key, and an unknown, missing, reordered or mistyped key affects only itself.
    // Anything that does not decipher or parse to an object gives a new record as a whole. Depth
    // is limited but the number of keys is not: ten thousand nested arrays reject the file even
    // though a good key follows, while fifty thousand flat unknown keys are read past.
    const Case cases[] = {
        {"unknown keys are ignored",
         DES::EncryptToBase64(R"({"money":5,"futureField":{"a":[1,2]},"gems":7})", key), false,
         [](const PlayerData& d) {
             EXPECT_EQ(d.money, 5);
             EXPECT_EQ(d.gems, 7);
         }},
        {"missing keys keep their defaults", DES::EncryptToBase64(R"({"money":5})", key), false,
         [](const PlayerData& d) {
             EXPECT_EQ(d.gems, 30);
             EXPECT_TRUE(d.music);
             EXPECT_EQ(d.currentMoneyMultiplier, 1);
             EXPECT_EQ(d.enemiesKilled.size(), 2u);
         }},
        {"keys in another order",
         DES::EncryptToBase64(R"({"gems":7,"music":false,"money":5})", key), false,
         [](const PlayerData& d) {
             EXPECT_EQ(d.money, 5);
             EXPECT_FALSE(d.music);
         }},
        {"a value of the wrong type keeps its default",
         DES::EncryptToBase64(R"({"money":"lots","gems":7})", key), false,
         [](const PlayerData& d) {
             EXPECT_EQ(d.money, 100);
             EXPECT_EQ(d.gems, 7);
         }},
        {"no coin store gives an empty one",
         DES::EncryptToBase64(R"({"money":5,"levelsCompleted":3})", key), false,
         [](const PlayerData& d) {
             EXPECT_TRUE(d.moneyStorage.moneyStorages.empty());
             EXPECT_EQ(d.levelsCompleted, 3);
         }},
        {"a null coin store gives an empty one",
         DES::EncryptToBase64(R"({"moneyStorage":null,"money":5})", key), false,
         [](const PlayerData& d) { EXPECT_TRUE(d.moneyStorage.moneyStorages.empty()); }},
        {"a trailing line break is read past", good + "\n", false,
         [](const PlayerData& d) { EXPECT_EQ(d.money, 5); }},
        {"another key", DES::EncryptToBase64(R"({"money":5})", "0therKey"), true, nullptr},
        {"truncated", good.substr(0, good.size() / 2), true, nullptr},
        {"cut at a whole block", good.substr(0, 12), true, nullptr},
        {"random bytes", RandomBytes(96), true, nullptr},
        {"empty file", "", true, nullptr},
        {"not an object", DES::EncryptToBase64("[1,2,3]", key), true, nullptr},
        {"JSON null", DES::EncryptToBase64("null", key), true, nullptr},
        {"not JSON", DES::EncryptToBase64("money=5", key), true, nullptr},
        {"nested ten thousand levels deep, then a key",
         DES::EncryptToBase64(
             R"({"x":)" + std::string(10000, '[') + std::string(10000, ']') + R"(,"money":5})",
             key),
         true, nullptr},
        {"fifty thousand unknown keys",
         DES::EncryptToBase64(WithUnknownKeys(50000, R"("money":5,"gems":7)"), key), false,
         [](const PlayerData& d) {
             EXPECT_EQ(d.money, 5);
             EXPECT_EQ(d.gems, 7);
         }},
    };
    const std::string aside = SavePath() + ".bad";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.logs().Clear();
        // The folder and the singleton are shared by all cases, so the copy set aside by an
        // earlier case has to go, or the checks on it would see the wrong file.
        std::filesystem::remove(aside);
        WriteSaveFile(c.raw);
        UserPreferences* preferences = UserPreferences::instance();
        preferences->playerData = PlayerData();
        // A balance of -1 is neither a default nor a value in any of the files. A Load that left
        // the record alone would fail the new-record check, and the mistyped "money" case shows
        // that Load falls back to the default 100 and not to what was in memory.
        preferences->playerData.money = -1;
        // No engine step follows, so Load has to finish within StartCoroutine; a wait added inside
        // it would make the checks below run too early.
        preferences->StartCoroutine(preferences->Load());
        const PlayerData& data = preferences->playerData;
        EXPECT_TRUE(engine.logs().Contains("[LOAD GAME] Loaded local data"));
        if (c.loadsAsNew) {
            EXPECT_TRUE(IsNewRecord(data));
            // This message is logged for an unusable file as well as for an absent one; the
            // warning below is what tells the two apart.
            EXPECT_TRUE(engine.logs().Contains("Local User Preferences doesn't exists"));
            EXPECT_TRUE(
                engine.logs().Contains(LogLevel::Warning, "Local User Preferences can't be"));
            // The copy must hold the raw bytes unchanged, and the original path must be free: the
            // file is moved, not copied.
            EXPECT_EQ(FileSystem::ReadFile(aside), c.raw);
            EXPECT_FALSE(FileSystem::Exists(SavePath()));
        } else {
            EXPECT_FALSE(engine.logs().Contains("Local User Preferences doesn't exists"));
            c.check(data);
            EXPECT_FALSE(FileSystem::Exists(aside));
        }
    }
}

// The record holds only the fields it knows, so a key from another build of the game survives
// loading but is lost as soon as the record is written again.
TEST_F(UserPreferencesTest, DropsUnknownKeysAtTheNextSave) {
    WriteSaveJson(R"({"money":5,"futureField":true})");
    UserPreferences* preferences = Started();
    preferences->Save();
    EXPECT_EQ(SavedJson().find("futureField"), std::string::npos);
    EXPECT_NE(SavedJson().find(R"("money":5,)"), std::string::npos);
}

TEST_F(UserPreferencesTest, ReadsAFileEncipheredByAnotherImplementation) {
    std::ifstream in(std::string(ZQ_SAVE_FIXTURES) + "/des_cbc_known_answers.txt");
    std::string line, key, plain, cipher;
    // The key and the JSON text keep their last match, while the cipher keeps the first one found
    // after a JSON text. The three belong together only if no later line of the fixture brings a
    // different key or JSON text. The plain text is cut at 7 and not 8, so that its opening brace
    // is kept.
    while (std::getline(in, line)) {
        if (line.starts_with("key: ")) key = line.substr(5);
        if (line.starts_with("plain: {")) plain = line.substr(7);
        if (line.starts_with("cipher: ") && !plain.empty() && cipher.empty())
            cipher = line.substr(8);
    }
    ASSERT_FALSE(cipher.empty());
    // The fixture has its own key, which must be loaded before Started() reads the file; without
    // the Reload the cached key would still be used and the file would be taken for a damaged one.
    setenv("ZQ_SAVE_KEY", key.c_str(), 1);
    SaveKeys::Reload();
    WriteSaveFile(cipher);

    const PlayerData& data = Started()->playerData;
    EXPECT_EQ(data.money, 1234);
    EXPECT_EQ(data.playerName, "Zoé");
    EXPECT_EQ(data.totalPlayTime.ToString(), "1:2:30");
    ASSERT_EQ(data.achievements.size(), 1u);
    EXPECT_FLOAT_EQ(data.achievements[0].completionValue, 0.5f);
    EXPECT_EQ(data.moneyStorage.moneyStorages.size(), 2u);
    // Writing the loaded record again must give the fixture's text exactly, so that text has to
    // list every saved field in the record's order. A new PlayerData field therefore needs a new
    // fixture as well.
    EXPECT_EQ(JsonUtility::ToJson(data), plain);
    unsetenv("ZQ_SAVE_KEY");
}

TEST_F(UserPreferencesTest, FirstFrameReadsTheFileUnlessInitialisedBefore) {
    WriteSaveJson(R"({"money":5})");
    UserPreferences* preferences = UserPreferences::instance();
    // Creating the singleton does not touch the disk: the default 100 stands until the first frame
    // reads the 5 from the file.
    EXPECT_EQ(preferences->playerData.money, 100);
    engine.Step();
    EXPECT_EQ(preferences->playerData.money, 5);

    // Destruction is completed by an engine step, and the registry is then cleared so that
    // instance() builds a second object with its own first frame still to come.
    Object::Destroy(preferences->gameObject());
    engine.Step();
    SingletonRegistry::ResetAllForTests();
    UserPreferences* early = UserPreferences::instance();
    // Initialising before the first frame sets the flag that makes that frame skip its read.
    // Without it the 5 in the file would replace the 77, losing changes made early in the boot.
    early->StartCoroutine(early->InitializePlayerData());
    EXPECT_TRUE(early->initialized);
    early->playerData.money = 77;
    engine.Step();
    EXPECT_EQ(early->playerData.money, 77);
}

TEST_F(UserPreferencesTest, PlayTimeClockCountsScaledTimeAndTicks) {
    UserPreferences* preferences = UserPreferences::instance();
    std::vector<int> ticks;
    GameActions::OnClockUpdateTick += [&](int seconds) { ticks.push_back(seconds); };
    preferences->StartCoroutine(preferences->InitializePlayerData());

    // The clock ticks once per 10 s of scaled time. 9.9 s give nothing and 0.2 s more pass the
    // mark; 30 s at scale 0 add nothing; a further 20.5 s bring the total to 30.6 s, so two more
    // ticks. The event carries the length of the step, 10, and not the total.
    engine.StepSeconds(9.9);
    EXPECT_TRUE(ticks.empty());
    engine.StepSeconds(0.2);
    EXPECT_EQ(ticks, std::vector<int>{10});
    EXPECT_EQ(preferences->playerData.totalPlayTime.ToString(), "0:0:10");

    Time::SetTimeScale(0);
    engine.StepSeconds(30);
    EXPECT_EQ(ticks.size(), 1u);
    Time::SetTimeScale(1);
    engine.StepSeconds(20.5);
    EXPECT_EQ(ticks, (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(preferences->playerData.totalPlayTime.ToString(), "0:0:30");
    // Ticks change only the record in memory; play time reaches the disk with the next Save.
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
}

TEST_F(UserPreferencesTest, AnUnusableSaveIsMovedAsideAndTheNewestSuchCopyKept) {
    WriteSaveFile("first damaged copy");
    UserPreferences* preferences = Started();
    const std::string aside = SavePath() + ".bad";
    EXPECT_EQ(FileSystem::ReadFile(aside), "first damaged copy");
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Warning, "kept as " + aside));
    EXPECT_TRUE(IsNewRecord(preferences->playerData));
    // The bad file has already left the save path, so this Save writes a new file there and must
    // not touch the copy set aside.
    preferences->Save();
    EXPECT_EQ(FileSystem::ReadFile(aside), "first damaged copy");

    // This text deciphers properly but is cut-off JSON, so it fails at the later stage of loading.
    // It replaces the first copy, since there is only one ".bad" name.
    WriteSaveJson(R"({"money":)");
    preferences->StartCoroutine(preferences->Load());
    // Load has to come first: it moves the bad file away, and only then may Save put a new record
    // in its place.
    preferences->Save();
    EXPECT_EQ(DES::DecryptFromBase64(*FileSystem::ReadFile(aside), UserPreferences::DESKey()),
              R"({"money":)");
    EXPECT_EQ(preferences->playerData.money, 100);
    EXPECT_NE(SavedJson().find(R"("money":100)"), std::string::npos);
}

// Without a usable save key every file fails to decipher; none of them is damaged, so none is
// moved.
TEST_F(UserPreferencesTest, WithoutASaveKeyTheFileStaysWhereItIs) {
    WriteSaveJson(R"({"money":5})");
    // Five characters are not a usable key, so the key becomes empty. The file was written above
    // with the good key and must survive this start untouched.
    setenv("ZQ_SAVE_KEY", "short", 1);
    SaveKeys::Reload();
    UserPreferences* preferences = Started();
    EXPECT_EQ(preferences->playerData.money, 100);
    EXPECT_TRUE(FileSystem::Exists(SavePath()));
    EXPECT_FALSE(FileSystem::Exists(SavePath() + ".bad"));
    unsetenv("ZQ_SAVE_KEY");
    SaveKeys::Reload();
    // With the good key back, the same singleton reads the same file and gets its 5, so a start
    // with a wrong setting costs the player nothing as long as nothing is saved.
    preferences->StartCoroutine(preferences->Load());
    EXPECT_EQ(preferences->playerData.money, 5);
}

// A disk that takes no more bytes: the write fails part way, and neither the old file nor a
// temporary file of the failed write is left damaged or behind.
TEST_F(UserPreferencesTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    UserPreferences* preferences = Started();
    preferences->playerData.money = 111;
    preferences->Save();
    const std::string before = *FileSystem::ReadFile(SavePath());

    {
        // The enciphered record is far longer than 100 bytes, so the write starts and then fails.
        // The block keeps the limit to this one Save, and the assertion stops the test if the
        // limit could not be set, since the Save would then simply succeed.
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        preferences->playerData.money = 222;
        preferences->Save();
    }

    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "Saving User Preferences failed"));
    EXPECT_EQ(*FileSystem::ReadFile(SavePath()), before);
    // Listing the whole folder catches a leftover under whatever name; looking for one known
    // temporary name would not.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine.dataDir()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"userPreferences.dat"});
}

// A clock read from a save at the ends of the int range stops there rather than overflowing.
TEST_F(UserPreferencesTest, PlayTimeNearTheIntLimitSaturates) {
    WriteSaveJson(R"({"totalPlayTime":{"_hours":2147483647,"_minutes":2147483647,)"
                  R"("_seconds":2147483647}})");
    UserPreferences* preferences = Started();
    preferences->StartCoroutine(preferences->InitializePlayerData());
    // 20.5 s make two ticks. The first carries the oversized seconds and minutes, as in the time
    // span's own test, and the second adds to parts that are already below 60.
    engine.StepSeconds(20.5);
    EXPECT_EQ(preferences->playerData.totalPlayTime.Hours(), 2147483647);
    EXPECT_LT(preferences->playerData.totalPlayTime.Minutes(), 60);
    EXPECT_LT(preferences->playerData.totalPlayTime.Seconds(), 60);
}

TEST_F(UserPreferencesTest, KeysComeFromTheSettingsAndTheEnvironment) {
    const std::string fromAsset = SaveKeys::DESKey();
    EXPECT_EQ(fromAsset.size(), 8u);
    EXPECT_EQ(SaveKeys::FileKey().size(), 8u);

    setenv("ZQ_SAVE_KEY", "EnvKey12", 1);
    SaveKeys::Reload();
    EXPECT_EQ(UserPreferences::DESKey(), "EnvKey12");

    // A malformed variable does not fall back to the key from the settings: the key becomes empty,
    // and the error names the variable but not its value.
    setenv("ZQ_SAVE_KEY", "short", 1);
    SaveKeys::Reload();
    EXPECT_EQ(UserPreferences::DESKey(), "");
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "ZQ_SAVE_KEY is not 8 ASCII characters"));
    EXPECT_FALSE(engine.logs().Contains("short"));
    UserPreferences* preferences = Started();
    // With an empty key Save must refuse and log an error; it leaves no file, neither plain nor
    // enciphered.
    preferences->Save();
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "the save key is not set"));
    EXPECT_FALSE(FileSystem::Exists(SavePath()));

    unsetenv("ZQ_SAVE_KEY");
    SaveKeys::Reload();
    // Removing the variable and reloading brings back the key from the settings, so the bad value
    // leaves no trace in the cache.
    EXPECT_EQ(UserPreferences::DESKey(), fromAsset);
}
