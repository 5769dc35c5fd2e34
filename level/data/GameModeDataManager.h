#pragma once
#include <memory>
#include <vector>

#include "foundation/framework/Singleton.h"
#include "foundation/globals/GameMode.h"
#include "level/data/BaseGameModeData.h"
#include "level/data/IGameModeData.h"

// The age data assets, loaded once at creation from "GameModes/<age name>".
class GameModeDataManager : public Singleton<GameModeDataManager> {
public:
    // The loaded ages in load order; the manager keeps them loaded.
    std::vector<IGameModeData*> gameModesData;

    void Awake() override;

    // The first loaded age of that mode, or nullptr.
    IGameModeData* GetGameModeData(GameMode mode) const;
    // Ordered by UnlockStars, ascending; equal ones keep their load order.
    std::vector<IGameModeData*> GetOrderedModesList() const;
    int TotalStarsCount() const;

private:
    void LoadGameModes();

    std::vector<std::shared_ptr<BaseGameModeData>> loadedAssets;
};
