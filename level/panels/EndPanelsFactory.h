#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "foundation/framework/Delegate.h"

class IGameModeData;
class Prefab;
class UI_LosePanel;
class UI_WinPanel;

// Makes the panels a stage ends on, for the level controller.
class EndPanelsFactory : public MonoBehaviour {
public:
    enum class LoseType : int { NoAmmo = 0, Die = 1 };

    std::shared_ptr<Prefab> losePanelNoAmmo;
    std::shared_ptr<Prefab> losePanelDie;
    std::shared_ptr<Prefab> winPanelPrefab;

    // Mutes the in-level sounds, then makes the panel of that kind; nullptr without a template.
    UI_LosePanel* CreateLosePanel(LoseType type);
    std::shared_ptr<Prefab> GetLosePanel(LoseType type) const;
    // Coins and kills are handed on to the panel, which shows neither.
    UI_WinPanel* CreateWinPanel(int worldId, IGameModeData* gameModeData, int coins, int skulls,
                                Delegate<> callback = nullptr);
    // Nothing stands for this panel here: logs and makes nothing.
    void CreateNewLevelsSoonPanel();

    static void Reflect(TypeBuilder<EndPanelsFactory>& b);
};
