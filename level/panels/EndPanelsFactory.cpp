/*
 * Creates the lose and win panels from their templates and returns the panel component found in
 * the new object. A missing template or component is logged and gives nullptr, so callers must
 * test the result. The lose panel is returned as created, whereas the win panel is initialized
 * first.
 */
#include "level/panels/EndPanelsFactory.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "foundation/audio/AudioController.h"
#include "level/panels/UI_LosePanel.h"
#include "level/panels/UI_WinPanel.h"

namespace {
const char* LoseTypeName(EndPanelsFactory::LoseType type) {
    return type == EndPanelsFactory::LoseType::Die ? "Die" : "NoAmmo";
}
}  // namespace

UI_LosePanel* EndPanelsFactory::CreateLosePanel(LoseType type) {
    // Comes before the template check, so the sounds are muted even when no panel can be made.
    if (AudioController* audio = AudioController::instance) audio->MuteInGameSounds(true);
    std::shared_ptr<Prefab> prefab = GetLosePanel(type);
    if (!prefab) {
        Log::Error(std::string("EndPanelsFactory: no lose panel template for ") +
                   LoseTypeName(type));
        return nullptr;
    }
    GameObject* go = Instantiate(prefab);
    UI_LosePanel* panel = go ? go->GetComponentInChildren<UI_LosePanel>(true) : nullptr;
    // Logged only if an object was made, which tells a template without the component from a
    // failed instantiation.
    if (go && !panel) Log::Error("EndPanelsFactory: the lose panel template has no UI_LosePanel");
    return panel;
}

std::shared_ptr<Prefab> EndPanelsFactory::GetLosePanel(LoseType type) const {
    // Any type other than Die takes the no-ammo template.
    return type == LoseType::Die ? losePanelDie : losePanelNoAmmo;
}

UI_WinPanel* EndPanelsFactory::CreateWinPanel(int worldId, IGameModeData* gameModeData, int coins,
                                              int skulls, Delegate<> callback) {
    if (!winPanelPrefab) {
        Log::Error("EndPanelsFactory: no win panel template");
        return nullptr;
    }
    GameObject* go = Instantiate(winPanelPrefab);
    UI_WinPanel* panel = go ? go->GetComponentInChildren<UI_WinPanel>(true) : nullptr;
    if (!panel) {
        if (go) Log::Error("EndPanelsFactory: the win panel template has no UI_WinPanel");
        return nullptr;
    }
    // The panel has its data and callback before the caller sees it. The callback is moved, so it
    // must not be used here afterwards.
    panel->Initialize(worldId, gameModeData, coins, skulls, std::move(callback));
    return panel;
}

void EndPanelsFactory::CreateNewLevelsSoonPanel() {
    Log::Error("No implemented: Level Soon");
}

void EndPanelsFactory::Reflect(TypeBuilder<EndPanelsFactory>& b) {
    b.Field("losePanelNoAmmo", &EndPanelsFactory::losePanelNoAmmo)
        .Field("losePanelDie", &EndPanelsFactory::losePanelDie)
        .Field("winPanelPrefab", &EndPanelsFactory::winPanelPrefab);
    b.Method("CreateNewLevelsSoonPanel", &EndPanelsFactory::CreateNewLevelsSoonPanel);
}
