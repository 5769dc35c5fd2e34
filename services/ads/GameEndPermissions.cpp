#include "services/ads/GameEndPermissions.h"

#include "foundation/save/SaveCounter.h"
#include "foundation/save/UserPreferences.h"

namespace {
void Count(int PlayerData::*counter) {
    UserPreferences* preferences = UserPreferences::instance();
    if (!preferences) return;
    // A record not read from its file yet holds first-run defaults; saving it would overwrite
    // the player's save.
    if (!preferences->initialized && !preferences->started()) {
        Log::Warning("[GameEndPermissions] The save record is not loaded yet; nothing is counted");
        return;
    }
    SaveCounter::Increment(preferences->playerData.*counter);
    preferences->Save();
}
}  // namespace

void GameEndPermissions::IncreaseLevelsCounter() {
    Count(&PlayerData::levelsCounter);
}

void GameEndPermissions::IncreaseCompletedGames() {
    Count(&PlayerData::completedGamesNumber);
}

bool GameEndPermissions::RequestAd(bool won) {
    return false;
}
