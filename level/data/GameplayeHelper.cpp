/*
 * Stores the level to play in Globals and answers questions about skipping, coins and first
 * visits. Level data comes from GameModeDataManager and saved results from GameProgress. DataOf
 * and ProgressOf give nullptr when their singleton is absent, which the callers turn into no level
 * or false; DataOf also logs it.
 */
#include "level/data/GameplayeHelper.h"

#include "engine/core/Log.h"
#include "foundation/globals/Globals.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/Int32Wrap.h"
#include "level/progress/GameProgress.h"

namespace {
IGameModeData* DataOf(GameMode mode) {
    GameModeDataManager* manager = GameModeDataManager::instance();
    IGameModeData* data = manager ? manager->GetGameModeData(mode) : nullptr;
    if (!data)
        Log::Error(std::string("GameplayeHelper: no game mode data for ") + GameModeName(mode));
    return data;
}

GameModeProgress* ProgressOf(GameMode mode) {
    GameProgress* progress = GameProgress::instance();
    return progress ? progress->GetProgress(mode) : nullptr;
}
}  // namespace

void GameplayeHelper::InitializeGameData(GameMode mode, std::optional<LevelData> levelData) {
    if (Globals* globals = Globals::instance())
        globals->gameData = SinglePlayerGameData(mode, std::move(levelData));
}

std::optional<LevelData> GameplayeHelper::InitializeGameData(GameMode mode, int absoluteLevelID) {
    IGameModeData* data = DataOf(mode);
    std::optional<LevelData> level = data ? data->GetLevel(absoluteLevelID) : std::nullopt;
    // Stores the result even when the lookup found nothing, so a level chosen earlier does not
    // remain as the one to play.
    InitializeGameData(mode, level);
    return level;
}

std::optional<LevelData> GameplayeHelper::GetNextLevel(const SinglePlayerGameData& currentData) {
    if (!currentData.levelData) return std::nullopt;
    IGameModeData* data = DataOf(currentData.mode);
    if (!data) return std::nullopt;
    // Absolute ids run on across worlds, so after a world's last level this can give the first
    // level of the next world.
    return data->GetLevel(Int32Wrap::Add(currentData.levelData->absoluteLevelId, 1));
}

bool GameplayeHelper::CanLevelBeSkipped(GameMode mode, const LevelData& levelData) {
    GameModeProgress* progress = ProgressOf(mode);
    return progress &&
           progress->GetLevelStatus(Int32Wrap::Add(levelData.absoluteLevelId, 1)).isLocked;
}

int GameplayeHelper::GetMoneyForStars(int stars) {
    // Each star is worth 20 coins; a count outside 1 to 3 is worth nothing.
    return stars >= 1 && stars <= 3 ? 20 * stars : 0;
}

int GameplayeHelper::GetWonMoney(int oldStars, int currentStars) {
    if (currentStars <= oldStars) return 0;
    // Pays the difference only: improving from 1 star to 3 gives 60 - 20 = 40 coins.
    return GetMoneyForStars(currentStars) - GetMoneyForStars(oldStars);
}

bool GameplayeHelper::IsFirstEnter(const LevelData& unlockedLevel) {
    GameModeProgress* progress = ProgressOf(GameMode::Prehistory);
    if (!progress) return false;
    // A level that already has a score still counts as a first visit while its successor is
    // locked.
    return progress->GetLevelStatus(unlockedLevel.absoluteLevelId).levelScore == 0 ||
           progress->GetLevelStatus(Int32Wrap::Add(unlockedLevel.absoluteLevelId, 1)).isLocked;
}

bool GameplayeHelper::NeedShowPapers(const LevelData& data) {
    return data.IsFirstLevel() && IsFirstEnter(data);
}
