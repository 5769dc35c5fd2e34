#pragma once
#include <memory>

#include "engine/core/Core.h"

class BonusLevelsLibrary;
class Camera;
class CoinsCounter;
class Prefab;

// The controller of a bonus level scene: it plays the library's level, keeps input off while
// the info panel shows, and at the end pays the collected coins into the wallet, counts the
// level as completed, saves, shows the win panel and goes on to the level scene. The game
// itself neither loads a bonus scene nor ends one; the content does.
class BonusGameController : public MonoBehaviour {
public:
    static constexpr float WinPanelDelay = 2;

    Ref<CoinsCounter> coinsCounter;
    std::shared_ptr<Prefab> levelInfoPanelPrefab;
    std::shared_ptr<BonusLevelsLibrary> bonusLevelsLibrary;
    Ref<Camera> mainCamera;
    // A UI_WinPanel template, shown without being initialised.
    std::shared_ptr<Prefab> winPanelPrefab;
    bool isGameExiting = false;
    bool specialPanelVisible = false;

    bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Ends the level once: the coins are paid and saved, then the win panel follows.
    void RequestEndLevel();
    void OnBackToMenu();
    void OnNextLevel();
    bool GetGameModeBulletsExisting() const { return false; }

    static void Reflect(TypeBuilder<BonusGameController>& b);

private:
    Routine ShowInfoPanel();
    Routine EndLevel();
};
