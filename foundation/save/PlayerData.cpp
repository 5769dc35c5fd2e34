/*
 * Ties the save record's fields to the text keys they are stored under, which is how
 * UserPreferences turns the record into JSON and back by name. The binding is one chain of calls
 * with no logic of its own, so a field missing from it would live in memory but not in the file.
 */
#include "foundation/save/PlayerData.h"

#include "engine/data/Reflect.h"

// Called with a builder for the type. The member pointers let the builder reach the fields of
// whichever record is being read or written.
void PlayerData::Reflect(TypeBuilder<PlayerData>& b) {
    using P = PlayerData;
    // These strings are part of the file format, odd spellings included. Renaming one, even
    // together with its field, would cut the link to the value in saves already written.
    b.Field("music", &P::music)
        .Field("sound", &P::sound)
        .Field("blood", &P::blood)
        .Field("vibration", &P::vibration)
        .Field("displayedInterstitialAdsNumber", &P::displayedInterstitialAdsNumber)
        .Field("watchedV4VCAdsNumber", &P::watchedV4VCAdsNumber)
        .Field("completedGamesNumber", &P::completedGamesNumber)
        .Field("gameRestarts", &P::gameRestarts)
        .Field("gameRuns", &P::gameRuns)
        .Field("levelsCounter", &P::levelsCounter)
        .Field("levelsCompleted", &P::levelsCompleted)
        .Field("gameRated", &P::gameRated)
        .Field("rateAppsShowed", &P::rateAppsShowed)
        .Field("stagesSkiped", &P::stagesSkiped)
        .Field("skipWorld", &P::skipWorld)
        .Field("chestPanelOpenedTimes", &P::chestPanelOpenedTimes)
        .Field("moneyStorage", &P::moneyStorage)
        .Field("money", &P::money)
        .Field("gems", &P::gems)
        .Field("playerName", &P::playerName)
        .Field("userId", &P::userId)
        .Field("saveDate", &P::saveDate)
        .Field("RODOAccepted", &P::RODOAccepted)
        .Field("showNewTagOnKillingSpreeGameMode", &P::showNewTagOnKillingSpreeGameMode)
        .Field("showNewTagOnBombsGameMode", &P::showNewTagOnBombsGameMode)
        .Field("totalPlayTime", &P::totalPlayTime)
        .Field("achievements", &P::achievements)
        .Field("cabinets", &P::cabinets)
        .Field("unlockedSkinsIds", &P::unlockedSkinsIds)
        .Field("equipedSkinId", &P::equipedSkinId)
        .Field("visitedBonusLevelIDs", &P::visitedBonusLevelIDs)
        .Field("coinsAdsWatched", &P::coinsAdsWatched)
        .Field("extraMoneySkipped", &P::extraMoneySkipped)
        .Field("currentMoneyMultiplier", &P::currentMoneyMultiplier)
        .Field("enemiesKilled", &P::enemiesKilled);
}
