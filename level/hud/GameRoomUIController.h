#pragma once
#include <memory>

#include "engine/core/Core.h"

class Button;
class Prefab;
class UI_BulletsList;
class UI_LevelStatusList;

// The level scene's HUD: the bullet row and stage bar, made from a template at its creation (the
// level scene lists the HUD before the level controller, whose creation reads them), and the
// restart and menu buttons.
class GameRoomUIController : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> BulletsAndStatusList;
    Ref<Button> restartButton;
    Ref<UI_BulletsList> bullets;
    Ref<UI_LevelStatusList> levelStatus;
    Ref<GameObject> bulletsAndStatusInstance;

    Button* RestartButton() const { return restartButton.get(); }
    UI_BulletsList* Bullets() const { return bullets.get(); }
    UI_LevelStatusList* LevelStatus() const { return levelStatus.get(); }

    void Awake() override;

    // One segment per stage of the world; levelNumber, from 0, is the stage being played.
    void InitializeStatusBar(int levelsInSequence, int levelNumber);
    // Hands the row to a chair-throwing boss in the scene, which draws its chairs there.
    void InitializeBullets();
    void OnRestart();
    void OnBackToMainMenu();

    static void Reflect(TypeBuilder<GameRoomUIController>& b);
};
