#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/PlayerData.h"

// Owns the live save record. Everyone changes UserPreferences::instance()->playerData in place
// and calls Save when the change must be kept; a save writes the whole record as one enciphered
// file. A cloud copy in Play Games is written and read only when the test panel asks.
class UserPreferences : public Singleton<UserPreferences> {
public:
    static constexpr const char* GPGSSaveName = "Wizard_Tobble";
    // The save key, from the settings (SaveKeys::DESKey).
    static const std::string& DESKey();

    std::string userPreferencesFile = "/userPreferences.dat";
    PlayerData playerData;
    bool initialized = false;
    std::chrono::system_clock::time_point lastRemoteSaveDate = DefaultRemoteSaveDate();
    float remoteSaveInterval = 60;
    int playTimeSaveInterval = 10;
    // The cloud copy once read, until the next Load takes it or drops it.
    std::optional<PlayerData> remoteData;

    void Start() override;

    // Writes the whole record, stamped with the current date. A failed write is logged and
    // leaves the previous file in place.
    void Save();
    // Loads the record and starts the play-time clock. The boot waits for it.
    Routine InitializePlayerData();
    // Takes the local file, or the cloud copy read before when it has at least as much play time.
    // Completes in its first step.
    Routine Load();

    void LoadRemote();
    void TestSave();
    void SaveRemote(const std::string& text);
    std::string CreateUserPreferencesJson() { return {}; }

    std::string FilePath() const;

    // The record in the text of a save file (Base64 of the enciphered JSON); nullopt when it
    // can't be deciphered with the save key or does not parse into a record.
    static std::optional<PlayerData> ReadSaveText(std::string_view fileText);
    // The record in deciphered JSON text; nullopt when the text is not a JSON object.
    static std::optional<PlayerData> ParseSaveJson(const std::string& json);

    static void Reflect(TypeBuilder<UserPreferences>& b);

private:
    static std::chrono::system_clock::time_point DefaultRemoteSaveDate();

    // A missing, undecipherable or unparsable file gives a new record; a file that is there but
    // unusable is first moved aside, so the next save does not destroy what it held.
    PlayerData ReadLocalFile() const;
    std::string EncipheredRecord();
    void WriteRemote(const std::string& text);
    Routine PlayTimeClock();

    WaitForSeconds playTimeWait{10};
};
