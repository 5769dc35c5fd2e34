/*
 * Answers questions about progress over all ages by walking a map of GameModeProgress objects,
 * which do their own loading and saving. Awake fills the map and has to run first: before that,
 * GetProgress finds no age and the sums have nothing to add.
 */
#include "level/progress/GameProgress.h"

#include "level/data/GameModeDataManager.h"
#include "level/data/Int32Wrap.h"
#include "level/data/LevelsBuilder.h"

void GameProgress::Awake() {
    gameModesProgress.clear();
    // Building an age reads its file, or writes a default one, so disk access happens here.
    for (GameMode mode : {GameMode::Prehistory, GameMode::MiddleAge})
        gameModesProgress.emplace(mode, GameModeProgress::Build(mode));
}

GameModeProgress* GameProgress::GetProgress(GameMode mode) {
    auto it = gameModesProgress.find(mode);
    if (it == gameModesProgress.end()) {
        Log::Error(std::string("GAME MODE PROGRESS NO INITIALIZED: ") + GameModeName(mode));
        return nullptr;
    }
    return &it->second;
}

void GameProgress::SetProgress(GameMode mode, int level, int score) {
    // For an age without progress the result is dropped, after GetProgress has logged the error.
    if (GameModeProgress* progress = GetProgress(mode)) progress->CompleteLvl(level, score);
}

int GameProgress::AcquiredStarsCount() {
    int stars = 0;
    for (auto& [mode, progress] : gameModesProgress)
        stars = Int32Wrap::Add(stars, progress.GetStarsInMode());
    return stars;
}

GameModeProgress* GameProgress::GetActualProgress() {
    GameModeDataManager* manager = GameModeDataManager::instance();
    for (auto& [mode, progress] : gameModesProgress) {
        IGameModeData* data = manager ? manager->GetGameModeData(mode) : nullptr;
        if (!data) continue;
        const int lastId = progress.LastUnlockedLevel().absoluteLevelId;
        auto level = data->GetLevel(lastId);
        // Winning the last level unlocks an id beyond it, so an id without level data means this
        // age is finished and the next one is tried.
        if (!level) continue;
        // A stale or edited file can name a level that has no template; playing it would fail
        // on every start, so the age counts as finished.
        const std::string path = data->GetLevelPath(*level);
        if (!LevelsFactory::LevelsBuilder::TemplateExists(path)) {
            Log::Error("GameProgress: the " + std::string(GameModeName(mode)) +
                       " progress names level " + std::to_string(lastId) + ", whose template \"" +
                       path + "\" is missing");
            continue;
        }
        return &progress;
    }
    return nullptr;
}

int GameProgress::GetCurrentAbsoluteLvl() {
    // Three levels make a world, and the 4 offsets the start. A fresh game has one level open in
    // Prehistory and none in MiddleAge: 4 + 0 - 1 = 3, which gives world 1. With three levels won,
    // four are open: 4 + 3 - 1 = 6, which gives world 2.
    int sum = 4;
    for (auto& [mode, progress] : gameModesProgress)
        sum = Int32Wrap::Add(sum, progress.CompletedLvlsCount() - 1);
    return sum / 3;
}

void GameProgress::DeleteProgress() {
    for (auto& [mode, progress] : gameModesProgress) progress.DeleteProgress();
}
