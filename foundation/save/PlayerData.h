#pragma once
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "foundation/globals/GameMode.h"
#include "foundation/save/AchievementSaveData.h"
#include "foundation/save/CabinetSaveData.h"
#include "foundation/save/KilledBufforKeyValuePair.h"
#include "foundation/save/MoneyStorage.h"
#include "foundation/save/SerializableTimeSpan.h"

// The player's lasting state, saved whole as one file. The saved keys follow the order of the
// fields below; a new record holds the defaults of a first run.
struct PlayerData {
    bool music = true;
    bool sound = true;
    bool blood = true;
    bool vibration = true;
    int displayedInterstitialAdsNumber = 0;
    int watchedV4VCAdsNumber = 0;
    int completedGamesNumber = 0;
    int gameRestarts = 0;
    int gameRuns = 0;
    int levelsCounter = 0;
    int levelsCompleted = 0;
    bool gameRated = false;
    int rateAppsShowed = 0;
    int stagesSkiped = 0;
    int skipWorld = 0;
    int chestPanelOpenedTimes = 0;
    MoneyStorage moneyStorage;
    int money = 100;
    int gems = 30;
    std::string playerName;
    std::string userId;
    std::string saveDate;
    bool RODOAccepted = false;
    bool showNewTagOnKillingSpreeGameMode = true;
    bool showNewTagOnBombsGameMode = true;
    SerializableTimeSpan totalPlayTime;
    std::vector<AchievementSaveData> achievements;
    std::vector<CabinetSaveData> cabinets;
    std::vector<std::string> unlockedSkinsIds;
    std::string equipedSkinId;
    std::vector<int> visitedBonusLevelIDs;
    int coinsAdsWatched = 0;
    int extraMoneySkipped = 0;
    int currentMoneyMultiplier = 1;
    std::vector<KilledBufforKeyValuePair> enemiesKilled = {{GameMode::Prehistory, 0},
                                                           {GameMode::MiddleAge, 0}};

    static void Reflect(TypeBuilder<PlayerData>& b) {
        using P = PlayerData;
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
};
