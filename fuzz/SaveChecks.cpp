/*
 * Takes an accepted record through two round trips, plain JSON and enciphered text, and then
 * stresses its counters, play time and wallet.
 */
#include "fuzz/SaveChecks.h"

#include "engine/data/JsonUtility.h"
#include "foundation/save/DES.h"
#include "foundation/save/SaveCounter.h"
#include "foundation/save/UserPreferences.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {
void CheckSaveRecord(PlayerData record) {
    const std::string json = JsonUtility::ToJson(record);
    auto again = UserPreferences::ParseSaveJson(json);
    Check(again.has_value(), "a written record reads back");
    Check(JsonUtility::ToJson(*again) == json, "a written record reads back unchanged");
    auto deciphered =
        UserPreferences::ReadSaveText(DES::EncryptToBase64(json, UserPreferences::DESKey()));
    Check(deciphered && JsonUtility::ToJson(*deciphered) == json, "a saved file reads back");

    // From here on the record itself changes and no result is compared, so only a crash, an abort
    // or a sanitizer report can reveal a problem.
    SaveCounter::Increment(record.gameRuns);
    for (int i = 0; i < 3; ++i) record.totalPlayTime.AddSeconds(10);
    // Adding the clock's own minutes and hours doubles them, which drives large values towards the
    // end of their range.
    record.totalPlayTime.AddMinutes(record.totalPlayTime.Minutes());
    record.totalPlayTime.AddHours(record.totalPlayTime.Hours());
    (void)record.totalPlayTime.ToTimeSpan();
    (void)(record.totalPlayTime > again->totalPlayTime);
    // The loop walks the storages of again while changing those of record, so AddMoney cannot
    // disturb the iteration.
    for (const auto& storage : again->moneyStorage.moneyStorages) {
        record.moneyStorage.AddMoney(storage.mode, storage.money);
        record.moneyStorage.ConsumeMoney(storage.mode);
    }
}
}  // namespace fuzz
