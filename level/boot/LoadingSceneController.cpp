/*
 * Runs the boot as one coroutine: analytics, a second's wait, the managers, the saved data, the
 * run count, the choice of level and then the game scene. Each step relies on those before it, so
 * the order matters.
 */
#include "level/boot/LoadingSceneController.h"

#include "foundation/globals/Globals.h"
#include "foundation/localization/LanguageController.h"
#include "foundation/save/SaveCounter.h"
#include "foundation/save/UserPreferences.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "frontend/skins/SkinsManager.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/GameplayeHelper.h"
#include "level/progress/GameProgress.h"
#include "platform/analytics/GameAnalyticsSdk.h"

void LoadingSceneController::Start() {
    StartCoroutine(LoadingEnumerator());
}

Routine LoadingSceneController::LoadingEnumerator() {
    GameAnalyticsSdk::Initialize();
    Ref<UserPreferences> preferences = UserPreferences::instance();
    co_await WaitForSeconds{1};
    InitSingletons();
    // Finished before the run is counted, because IncrementGamesRuns saves the record and would
    // otherwise write defaults over the player's data.
    if (preferences) co_await preferences->InitializePlayerData();
    IncrementGamesRuns();
    ChooseLevel();
    LoadingCanvasController::LoadScene("GameRoom");
}

void LoadingSceneController::InitSingletons() {
    Globals::instance();
    LanguageController::instance();
    Skins::SkinsManager::instance();
    GameModeDataManager::instance();
    GameProgress::instance();
}

void LoadingSceneController::IncrementGamesRuns() {
    UserPreferences* preferences = UserPreferences::instance();
    if (!preferences) return;
    SaveCounter::Increment(preferences->playerData.gameRuns);
    preferences->Save();
}

void LoadingSceneController::ChooseLevel() {
    GameProgress* progress = GameProgress::instance();
    GameModeProgress* actual = progress ? progress->GetActualProgress() : nullptr;
    // The level goes in by its absolute id, together with the age it belongs to.
    if (actual) {
        GameplayeHelper::InitializeGameData(actual->GameMode(),
                                            actual->LastUnlockedLevel().absoluteLevelId);
        return;
    }
    // With no current progress to continue from, whatever progress is held is dropped and the game
    // starts at Prehistory level 1.
    if (progress) progress->DeleteProgress();
    GameplayeHelper::InitializeGameData(GameMode::Prehistory, 1);
}
