/*
 * Loads the age assets when the manager wakes and serves lookups, a sorted list and a star total
 * from them. Two lists run in parallel: loadedAssets shares ownership of the assets, while
 * gameModesData holds raw pointers to them, so both must be cleared and filled together.
 */
#include "level/data/GameModeDataManager.h"

#include <algorithm>

#include "engine/data/Resources.h"
#include "level/data/Int32Wrap.h"

void GameModeDataManager::Awake() {
    LoadGameModes();
}

void GameModeDataManager::LoadGameModes() {
    gameModesData.clear();
    loadedAssets.clear();
    for (GameMode mode :
         {GameMode::Non, GameMode::Prehistory, GameMode::MiddleAge, GameMode::Count}) {
        auto asset =
            Resources::Load<BaseGameModeData>(std::string("GameModes/") + GameModeName(mode));
        // A mode without an asset is skipped, so neither list gets a null entry.
        if (!asset) continue;
        // The raw pointer must be taken first, because the move below leaves asset empty.
        gameModesData.push_back(asset.get());
        loadedAssets.push_back(std::move(asset));
    }
}

IGameModeData* GameModeDataManager::GetGameModeData(GameMode mode) const {
    for (IGameModeData* data : gameModesData)
        if (data && data->GameMode() == mode) return data;
    return nullptr;
}

std::vector<IGameModeData*> GameModeDataManager::GetOrderedModesList() const {
    // Sorts a copy, so gameModesData keeps its load order.
    std::vector<IGameModeData*> ordered = gameModesData;
    std::stable_sort(ordered.begin(), ordered.end(), [](IGameModeData* a, IGameModeData* b) {
        return a->UnlockStars() < b->UnlockStars();
    });
    return ordered;
}

int GameModeDataManager::TotalStarsCount() const {
    int stars = 0;
    for (IGameModeData* data : gameModesData)
        stars = Int32Wrap::Add(stars, data->TotalStarsCountInMode());
    return stars;
}
