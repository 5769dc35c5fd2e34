/*
 * Holds the player's progress, settings and currency as plain data. UserPreferences owns the live
 * instance, fills it from the save text and writes it back. Its loader also returns a
 * default-built record when it finds no usable file, so changing an initializer changes what such
 * a player starts with.
 */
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
    // Local time as text, overwritten each time UserPreferences enciphers the record.
    std::string saveDate;
    bool RODOAccepted = false;
    bool showNewTagOnKillingSpreeGameMode = true;
    bool showNewTagOnBombsGameMode = true;
    // Advanced by the play-time clock and compared when a cloud copy is waiting: the local record
    // wins only with the longer time.
    SerializableTimeSpan totalPlayTime;
    std::vector<AchievementSaveData> achievements;
    std::vector<CabinetSaveData> cabinets;
    std::vector<std::string> unlockedSkinsIds;
    std::string equipedSkinId;
    std::vector<int> visitedBonusLevelIDs;
    int coinsAdsWatched = 0;
    int extraMoneySkipped = 0;
    int currentMoneyMultiplier = 1;
    // Both modes have an entry from the start, with a count of zero.
    std::vector<KilledBufforKeyValuePair> enemiesKilled = {{GameMode::Prehistory, 0},
                                                           {GameMode::MiddleAge, 0}};

    static void Reflect(TypeBuilder<PlayerData>& b);
};
