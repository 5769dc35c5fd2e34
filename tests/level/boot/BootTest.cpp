// The boot scene on real content, from the first frame to the level scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/Globals.h"
#include "foundation/save/DES.h"
#include "foundation/save/UserPreferences.h"
#include "level/boot/LoadingSceneController.h"
#include "platform/analytics/GameAnalyticsSdk.h"
#include "tests/level/data/LevelTestSupport.h"

namespace {
// Writes save and progress files into the test's data folder, runs the boot scene until the level
// scene is active, then checks which age and level were chosen and what is left on disk. Files
// must be written before the boot starts, since it picks the level from them. A scene-change
// observer reads the saved run counter at the moment the level scene takes over, and the fixture's
// destructor removes it.
std::string Entries(int unlockedUpTo) {
    std::string text = R"({"LevelsCompleted":[)";
    for (int id = 1; id <= unlockedUpTo; ++id) {
        if (id > 1) text += ",";
        text +=
            R"({"absoluteLevelId":)" + std::to_string(id) + R"(,"levelScore":3,"isLocked":false})";
    }
    return text + "]}";
}

// The progress texts are compared character by character, so key order and spacing count. The two
// defaults differ only in the lock: the first age starts open, the second closed.
const char* kPrehistoryDefault =
    R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false}]})";
const char* kMiddleAgeDefault =
    R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":true}]})";
}  // namespace

class BootTest : public LevelTest {
protected:
    // The observer captures this fixture, so it has to go before the fixture does; a later scene
    // change would otherwise call into a dead object.
    ~BootTest() override { SceneManager::RemoveActiveSceneChanged(sceneChangedId); }

    std::string SavePath() const { return (engine.dataDir() / "userPreferences.dat").string(); }
    // Reads what is on disk, not the record in memory. A missing file or a failed decryption gives
    // a JSON null, and malformed text gives a discarded value instead of an exception. Calling
    // value() on either of them throws, so callers need a readable save.
    nlohmann::json SavedRecord() const {
        auto raw = FileSystem::ReadFile(SavePath());
        if (!raw) return nullptr;
        auto text = DES::DecryptFromBase64(*raw, UserPreferences::DESKey());
        return text ? nlohmann::json::parse(*text, nullptr, false) : nullptr;
    }
    void WriteSaveJson(const std::string& json) const {
        FileSystem::WriteFileAtomic(SavePath(),
                                    DES::EncryptToBase64(json, UserPreferences::DESKey()));
    }

    // Loads the boot scene and runs frames until the level scene is active.
    void Boot() {
        // Registered before the load so that the switch to the level scene is not missed. Reading
        // the file here proves that the run was saved by then, not some time later; -1 marks a
        // record without the counter.
        sceneChangedId = SceneManager::AddActiveSceneChanged([this](Scene, Scene next) {
            if (next.name == "GameRoom") gameRunsSavedAtLoad = SavedRecord().value("gameRuns", -1);
        });
        SceneManager::LoadScene("Boot");
        ASSERT_TRUE(engine.StepUntil([] {
            return SceneManager::GetActiveScene().name == "GameRoom";
        })) << engine.logs().Dump();
    }

    void ExpectChosen(GameMode mode, int absoluteLevelId) {
        const SinglePlayerGameData& chosen = Globals::instance()->gameData;
        EXPECT_EQ(chosen.mode, mode);
        ASSERT_TRUE(chosen.levelData);
        EXPECT_EQ(chosen.levelData->absoluteLevelId, absoluteLevelId);
    }

    // Progress entries of an age played to its end: every stage won, one past the last unlocked.
    static std::string Finished(GameMode mode) {
        // An age of nine levels gives ten entries. The tenth is unlocked but names no level, and
        // that is how a finished age looks in its file.
        return Entries(GameModeDataManager::instance()->GetGameModeData(mode)->OverallLevels() + 1);
    }

    int sceneChangedId = 0;
    int gameRunsSavedAtLoad = -1;
};

TEST_F(BootTest, AFirstStartOpensPrehistoryLevelOneAndCountsTheRun) {
    Boot();
    ExpectChosen(GameMode::Prehistory, 1);
    EXPECT_EQ(gameRunsSavedAtLoad, 1);
    EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, 1);
    EXPECT_EQ(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
    EXPECT_EQ(ProgressText(GameMode::MiddleAge), kMiddleAgeDefault);
    EXPECT_EQ(GameAnalyticsSdk::Calls(), std::vector<std::string>{"Initialize"});
    EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0) << engine.logs().Dump();
}

TEST_F(BootTest, BringsTheManagersUpInOrderAfterOneSecond) {
    SceneManager::LoadScene("Boot");
    // The two checks stand either side of the one-second mark: at 0.9 s the globals do not exist
    // yet, at 1.1 s the last manager in the list does.
    engine.StepSeconds(0.9);
    EXPECT_TRUE(GameAnalyticsSdk::IsInitialized());
    EXPECT_NE(Object::FindObjectOfType<UserPreferences>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Globals>(), nullptr);
    engine.StepSeconds(0.2);
    EXPECT_NE(Object::FindObjectOfType<GameProgress>(), nullptr);

    std::vector<std::string> created;
    for (const auto& line : engine.logs().lines()) {
        const std::string marker = "[Singleton] An instance of ";
        if (line.text.find("game-analytics SDK initialised") != std::string::npos) {
            // The log is read in order, so an empty list here means that no singleton had been
            // announced before the SDK.
            EXPECT_TRUE(created.empty()) << "the analytics SDK comes first";
        }
        // Matches the marker at the start of a line only. The name then runs to the next space:
        // "[Singleton] An instance of Globals ..." gives "Globals".
        if (line.text.rfind(marker, 0) != 0) continue;
        created.push_back(
            line.text.substr(marker.size(), line.text.find(' ', marker.size()) - marker.size()));
    }
    const std::vector<std::string> expected = {"UserPreferences",     "Globals",
                                               "LanguageController",  "Skins.SkinsManager",
                                               "GameModeDataManager", "GameProgress"};
    // Only the first six names are compared, so singletons created later do not matter. The size
    // has to be checked first, or the range below would run past the end.
    ASSERT_GE(created.size(), expected.size()) << engine.logs().Dump();
    EXPECT_EQ(std::vector<std::string>(created.begin(), created.begin() + expected.size()),
              expected);
}

TEST_F(BootTest, EachStartAddsOneRunAndKeepsTheSaveData) {
    WriteSaveJson(R"({"gameRuns":4,"money":555,"gems":7})");
    // Five unlocked entries make level 5 the frontier, and that is the level the boot opens.
    WriteProgressText(GameMode::Prehistory, Entries(5));
    Boot();
    ExpectChosen(GameMode::Prehistory, 5);
    EXPECT_EQ(gameRunsSavedAtLoad, 5);
    EXPECT_EQ(SavedRecord()["money"], 555);
    EXPECT_EQ(SavedRecord()["gems"], 7);
}

TEST_F(BootTest, TheRunCounterStopsAtTheLargestInt) {
    WriteSaveJson(R"({"gameRuns":2147483647,"money":555})");
    Boot();
    // One more run would overflow the int, so the counter keeps its value while the rest of the
    // record is still saved.
    EXPECT_EQ(gameRunsSavedAtLoad, 2147483647);
    EXPECT_EQ(SavedRecord()["money"], 555);
}

// A save nested ten thousand levels deep crashed every boot; now it is a damaged file like any
// other: kept aside, and the game starts from a new record.
TEST_F(BootTest, ADeeplyNestedSaveBootsFromANewRecordAndIsKeptAside) {
    // The brackets balance, so the text is valid JSON and its depth alone makes it unusable.
    const std::string deep = R"({"x":)" + std::string(10000, '[') + std::string(10000, ']') +
                             R"(,"gameRuns":7,"money":555})";
    WriteSaveJson(deep);
    // This one is malformed as well as deep: 10001 braces open and one closes.
    WriteProgressText(GameMode::Prehistory, R"({"x":)" + std::string(10000, '{') + "}");
    Boot();
    ExpectChosen(GameMode::Prehistory, 1);
    // A count of 1 rather than 8, and money of 100 rather than 555, show that nothing was taken
    // over from the damaged record.
    EXPECT_EQ(gameRunsSavedAtLoad, 1);
    EXPECT_EQ(SavedRecord()["money"], 100);
    auto aside = FileSystem::ReadFile(SavePath() + ".bad");
    ASSERT_TRUE(aside);
    EXPECT_EQ(DES::DecryptFromBase64(*aside, UserPreferences::DESKey()), deep);
    EXPECT_EQ(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
    EXPECT_TRUE(FileSystem::Exists((engine.dataDir() / "pgrs_1.bin.bad").string()));
}

TEST_F(BootTest, AfterPrehistoryPlayGoesOnInMiddleAgeLevelOne) {
    WriteProgressText(GameMode::Prehistory, Finished(GameMode::Prehistory));
    Boot();
    // The level is chosen although its stored entry is still locked; the boot leaves that entry as
    // it is.
    ExpectChosen(GameMode::MiddleAge, 1);
    EXPECT_EQ(ProgressText(GameMode::MiddleAge), kMiddleAgeDefault);
    EXPECT_EQ(ProgressText(GameMode::Prehistory), Finished(GameMode::Prehistory));
}

TEST_F(BootTest, WithEveryAgeFinishedAllProgressIsDeletedAndPrehistoryStartsAgain) {
    WriteSaveJson(R"({"gameRuns":12,"money":900,"unlockedSkinsIds":["hat"]})");
    WriteProgressText(GameMode::Prehistory, Finished(GameMode::Prehistory));
    WriteProgressText(GameMode::MiddleAge, Finished(GameMode::MiddleAge));
    Boot();
    ExpectChosen(GameMode::Prehistory, 1);
    EXPECT_EQ(ProgressText(GameMode::Prehistory), kPrehistoryDefault);
    EXPECT_EQ(ProgressText(GameMode::MiddleAge), kMiddleAgeDefault);
    // Only the progress goes back to the start. Money and skins stay, and the run is counted as
    // usual, 12 + 1 = 13.
    EXPECT_EQ(SavedRecord()["money"], 900);
    EXPECT_EQ(SavedRecord()["unlockedSkinsIds"], nlohmann::json::array({"hat"}));
    EXPECT_EQ(SavedRecord()["gameRuns"], 13);
}

// A stale or edited progress file may name a level of the data whose template is gone.
TEST_F(BootTest, AFrontierWithoutATemplateFallsBackAsAFinishedAge) {
    auto prehistory = MakeAge(GameMode::Prehistory, "Levels/Removed/", {3, 3, 3});
    // The ages are passed as raw pointers, so the local owner above has to live until the boot is
    // over.
    UseAges(
        {prehistory.get(), GameModeDataManager::instance()->GetGameModeData(GameMode::MiddleAge)});
    // With three stages a world, level 4 is the first stage of the second world, hence the
    // template name Level2_1 in the expected error.
    WriteProgressText(GameMode::Prehistory, Entries(4));
    Boot();
    ExpectChosen(GameMode::MiddleAge, 1);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Error, "Levels/Removed/Level2_1"));
}
