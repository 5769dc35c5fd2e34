/*
 * Moves the player's record between memory, the local save file and a cloud copy. Saving stamps
 * the record, turns it into JSON, enciphers that to Base64 and writes the text; loading runs the
 * same steps backwards and gives up at the first that fails. A cloud read only parks its result in
 * remoteData, and a later Load decides whether it replaces the local record. The boot path is
 * InitializePlayerData, which loads first and then starts the clock that adds play time to the
 * live record.
 */
#include "foundation/save/UserPreferences.h"

#include "engine/data/Reflect.h"

#include <ctime>

#include "engine/data/JsonUtility.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "foundation/events/GameActions.h"
#include "foundation/save/DES.h"
#include "foundation/save/SaveKeys.h"
#include "platform/playgames/PlayGamesPlatform.h"

namespace {
using SystemClock = std::chrono::system_clock;

// Time comes from the engine's clock, so the save stamps and the cloud interval follow the same
// source.
CalendarTime CalendarNow() {
    return EngineCore::Get().clock().Calendar();
}

std::string LocalDateTimeText(const CalendarTime& when) {
    const std::tm local = when.Local();
    // The format yields 19 characters for a four-digit year, which fits with its terminator.
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

PlayGamesPlatform& PlayGames() {
    return PlayGamesPlatform::Instance();
}

}  // namespace

const std::string& UserPreferences::DESKey() {
    return SaveKeys::DESKey();
}

SystemClock::time_point UserPreferences::DefaultRemoteSaveDate() {
    // Lies so far back that the first SaveRemote of a session passes the interval check.
    return std::chrono::sys_days{std::chrono::year{1900} / 1 / 1};
}

std::string UserPreferences::FilePath() const {
    // The file name brings its own leading slash, so the two parts are simply joined.
    return DataFolder::Path() + userPreferencesFile;
}

void UserPreferences::Start() {
    // Once InitializePlayerData has begun, the record belongs to it. Reading the file again here
    // could discard a cloud copy just taken or changes not yet saved.
    if (initialized) return;
    playerData = ReadLocalFile();
}

// Only a JSON object is a record; other JSON values (an array, null) are no save at all.
std::optional<PlayerData> UserPreferences::ParseSaveJson(const std::string& json) {
    // Looks at the first character that is not white space. Empty or blank text has none and is no
    // save either.
    const size_t first = json.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || json[first] != '{') return std::nullopt;
    // Filled as a local, so a parse that fails halfway never reaches the caller.
    PlayerData record;
    if (!JsonUtility::FromJson(json, record)) return std::nullopt;
    return record;
}

std::optional<PlayerData> UserPreferences::ReadSaveText(std::string_view fileText) {
    auto json = DES::DecryptFromBase64(fileText, DESKey());
    if (!json) return std::nullopt;
    return ParseSaveJson(*json);
}

PlayerData UserPreferences::ReadLocalFile() const {
    const std::string path = FilePath();
    if (!FileSystem::Exists(path)) {
        Log::Info("Local User Preferences doesn't exists");
        return {};
    }
    auto text = FileSystem::ReadTextFile(path);
    // Each step runs only if the one before gave a value. The first empty one therefore tells
    // which stage failed: text without json means the file was read but could not be deciphered.
    auto json = text ? DES::DecryptFromBase64(*text, DESKey()) : std::nullopt;
    auto record = json ? ParseSaveJson(*json) : std::nullopt;
    if (!record) {
        const char* failure = !text ? "read" : !json ? "deciphered" : "parsed";
        Log::Warning(std::string("Local User Preferences can't be ") + failure +
                     "; starting from a new record");
        // Without a usable key every file fails; those are not damaged and stay where they are.
        if (DES::IsValidKey(DESKey())) {
            std::string error;
            if (FileSystem::MoveAside(path, &error)) {
                Log::Warning("Local User Preferences kept as " + FileSystem::MovedAsidePath(path));
            } else {
                Log::Error("Local User Preferences: " + error);
            }
        }
        Log::Info("Local User Preferences doesn't exists");
        return {};
    }
    // The record always has its coin store: a file without one loads with an empty one.
    return std::move(*record);
}

std::string UserPreferences::EncipheredRecord() {
    // The stamp goes into the live record before it is turned into JSON, so the written text
    // carries the new date. Callers take an empty result to mean that the save key is missing.
    playerData.saveDate = LocalDateTimeText(CalendarNow());
    return DES::EncryptToBase64(JsonUtility::ToJson(playerData), DESKey());
}

void UserPreferences::Save() {
    Log::Info("Saving User Preferences");
    const std::string text = EncipheredRecord();
    // Stopping here keeps an empty text from replacing the existing save file.
    if (text.empty()) {
        Log::Error("Saving User Preferences failed: the save key is not set");
        return;
    }
    std::string error;
    if (!FileSystem::WriteFileAtomic(FilePath(), text, &error))
        Log::Error("Saving User Preferences failed: " + error);
}

Routine UserPreferences::InitializePlayerData() {
    // Set before the load, so that a Start arriving later leaves the record alone.
    initialized = true;
    co_await Load();
    // Started only after the load, because Load replaces the whole record and would wipe out time
    // already counted.
    StartCoroutine(PlayTimeClock());
}

Routine UserPreferences::Load() {
    PlayerData local = ReadLocalFile();
    // A tie goes to the cloud copy. With 1:0:0 on both sides the remote record is taken; with
    // 1:0:10 locally the local one stays. A missing local file counts as zero time.
    if (remoteData && !(local.totalPlayTime > remoteData->totalPlayTime)) {
        Log::Info("[LOAD GAME] Loaded remote data");
        playerData = std::move(*remoteData);
    } else {
        Log::Info("[LOAD GAME] Loaded local data");
        playerData = std::move(local);
    }
    // Clears the copy on both paths: a moved-from optional still counts as filled, and a rejected
    // copy must not be compared again by a later Load.
    remoteData.reset();
    // Nothing is awaited here; this statement is what makes the function a coroutine that callers
    // can await.
    co_return;
}

// Paused time (time scale 0) does not count: the wait is in scaled time.
Routine UserPreferences::PlayTimeClock() {
    // The wait is fixed when the clock starts, while the loop reads playTimeSaveInterval for each
    // amount added. The two agree as long as the field is not changed during play.
    playTimeWait = WaitForSeconds{static_cast<float>(playTimeSaveInterval)};
    for (;;) {
        co_await playTimeWait;
        // Changes memory only; the time reaches the file with the next Save. It is added before
        // the listener is called, which therefore sees the new total.
        playerData.totalPlayTime.AddSeconds(playTimeSaveInterval);
        if (GameActions::OnClockUpdateTick) GameActions::OnClockUpdateTick(playTimeSaveInterval);
    }
}

// Opens the cloud save, then reads its bytes, each step answered through a callback. Returning
// from here does not mean the data has arrived. Each early exit leaves remoteData as it was, and
// playerData is not touched at all.
void UserPreferences::LoadRemote() {
    if (!PlayGames().IsSignedIn()) {
        Log::Warning("[LOAD GAME] User not authenticated, remote load failed");
        return;
    }
    // The inner callback tests this reference before storing, since the answer may come after the
    // object is gone.
    Ref<UserPreferences> self(this);
    PlayGames().OpenSavedGame(
        GPGSSaveName, SavedGameDataSource::ReadCacheOrNetwork,
        SavedGameConflictStrategy::UseMostRecentlySaved,
        [self](SavedGameStatus status, const SavedGameMetadata& game) {
            if (status != SavedGameStatus::Success) {
                Log::Warning(std::string("[LOAD GAME] Failed to open file, status: ") +
                             ToString(status));
                return;
            }
            PlayGames().ReadSavedGame(
                game, [self](SavedGameStatus status, const PlayGamesPlatform::Bytes& bytes) {
                    if (status != SavedGameStatus::Success) {
                        Log::Warning(std::string("[LOAD GAME] Failed to read bytes, status: ") +
                                     ToString(status));
                        return;
                    }
                    // The cloud holds the same Base64 text as the local file, so the same key and
                    // parser serve both.
                    const std::string text(bytes.begin(), bytes.end());
                    if (text.empty()) {
                        Log::Info("[LOAD GAME] Loaded empty string - returning");
                        return;
                    }
                    auto json = DES::DecryptFromBase64(text, DESKey());
                    if (!json) {
                        Log::Warning("[LOAD GAME] Remote data can't be deciphered - dropped");
                        return;
                    }
                    Log::Info("[LOAD GAME] Loaded game: " + *json);
                    auto remote = ParseSaveJson(*json);
                    if (!remote) {
                        Log::Warning("[LOAD GAME] Remote data can't be parsed - dropped");
                        return;
                    }
                    if (self) self->remoteData = std::move(*remote);
                });
        });
}

void UserPreferences::TestSave() {
    // Enciphering stamps the live record's date even if SaveRemote then declines to send it.
    SaveRemote(EncipheredRecord());
}

void UserPreferences::SaveRemote(const std::string& text) {
    const auto now = CalendarNow().utc;
    const auto interval = std::chrono::duration<float>(remoteSaveInterval);
    // Calls made too soon are dropped without a log line: with an interval of 60, one after 59
    // seconds does nothing and one after 60 goes through. A signed-out call does not use up the
    // interval.
    if (!PlayGames().IsSignedIn() || now - lastRemoteSaveDate < interval) return;
    // Set before the write is tried, so a failed attempt also has to wait out the interval.
    lastRemoteSaveDate = now;
    WriteRemote(text);
}

void UserPreferences::WriteRemote(const std::string& text) {
    if (!PlayGames().IsSignedIn()) {
        Log::Warning("[SAVE GAME] User not authenticated, remote save failed");
        return;
    }
    if (text.empty()) {
        Log::Error("[SAVE GAME] Nothing to save: the save key is not set");
        return;
    }
    // Built now and copied into the callback together with the text, so the description and play
    // time match the data sent even if the record changes before the cloud file opens. The play
    // time also serves the longest-playtime rule used for conflicts below.
    const SavedGameUpdate update{"Saved game at " + LocalDateTimeText(CalendarNow()),
                                 playerData.totalPlayTime.ToTimeSpan()};
    PlayGames().OpenSavedGame(
        GPGSSaveName, SavedGameDataSource::ReadCacheOrNetwork,
        SavedGameConflictStrategy::UseLongestPlaytime,
        [text, update](SavedGameStatus status, const SavedGameMetadata& game) {
            if (status != SavedGameStatus::Success) {
                Log::Warning(std::string("[SAVE GAME] Cannot open file, status: ") +
                             ToString(status));
                return;
            }
            Log::Info("[SAVE GAME] Open file succeded");
            // The commit needs the metadata handed over by the open, so it can only be made from
            // inside this callback.
            PlayGames().CommitSavedGame(
                game, update, PlayGamesPlatform::Bytes(text.begin(), text.end()),
                [](SavedGameStatus status, const SavedGameMetadata&) {
                    Log::Info(std::string("[SAVE GAME] Saved Game with status: ") +
                              ToString(status));
                });
        });
}

// The record itself is not bound here, as it is saved through its own Reflect. The bound methods
// can be found by name.
void UserPreferences::Reflect(TypeBuilder<UserPreferences>& b) {
    b.Field("userPreferencesFile", &UserPreferences::userPreferencesFile)
        .Field("initialized", &UserPreferences::initialized)
        .Field("remoteSaveInterval", &UserPreferences::remoteSaveInterval)
        .Field("playTimeSaveInterval", &UserPreferences::playTimeSaveInterval)
        .Method("Save", &UserPreferences::Save)
        .Method("LoadRemote", &UserPreferences::LoadRemote)
        .Method("TestSave", &UserPreferences::TestSave);
}
