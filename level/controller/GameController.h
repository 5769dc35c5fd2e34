#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "foundation/globals/GameMode.h"
#include "foundation/globals/LevelData.h"
#include "foundation/globals/SinglePlayerGameData.h"
#include "level/controller/TutorialData.h"
#include "level/hud/BulletSprites.h"

class AudioSource;
class EndPanelsFactory;
class EnemyController;
class GameRoomUIController;
class IGameModeData;
class LevelBackgroundManager;
class Prefab;
class UI_BulletsList;

// The level controller: one per level scene, which is loaded anew for every stage. It takes over
// the chosen level, spawns it, counts the announced enemies and the shots, and ends the stage
// exactly once, in a win paying stars and coins or in a loss; restart, next stage, skip and the
// way back to the menu leave the scene.
//
// A stage ends once: the first win or lose path sets specialPanelVisible, the exits set
// isGameExiting, and every later attempt and every delayed routine checks ActionsAllowed.
class GameController : public MonoBehaviour {
public:
    // Seconds between the last announced enemy's death and the win.
    static constexpr float ON_ENEMY_DIE_DELAY = 0.25f;

    Ref<GameRoomUIController> _gameRoomUI;
    Ref<EndPanelsFactory> endPanelsFactory;
    Ref<LevelBackgroundManager> levelBackground;
    std::vector<TutorialData> tutorials;
    // One entry per age.
    std::vector<BulletSprites> bulletSpritesList;
    BulletSprites currentBulletSprites;
    // Extra seconds after the last shot settled before a stage without shots is lost; the level
    // scene sets more, so that what the counters miss can still land.
    float onNoBulletsDelay = 0.5f;
    std::shared_ptr<Prefab> enemyKillTextManagerPrefab;
    std::shared_ptr<Prefab> groundHitEffectManager;
    Ref<AudioSource> startLevelBossSound;
    Ref<AudioSource> startLevelSound;
    Ref<AudioSource> loseSound;
    int initialBullets = 0;
    int initialExtraBullets = 0;
    int currentLevelKills = 0;
    SinglePlayerGameData gameData;
    bool isGameExiting = false;
    bool specialPanelVisible = false;
    bool isGameLost = false;
    // Announced enemies still alive.
    std::vector<Ref<EnemyController>> spawnedEnemies;
    int totalEnemies = 0;
    float gameStartTime = 0;
    Ref<GameObject> level;

    GameRoomUIController* GameRoomUI() const;
    void SetGameRoomUI(GameRoomUIController* ui);
    bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }
    int CurrentLevelID() const;
    // Content objects ask for the world of the level being played.
    virtual int CurrentWorldId() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnPlayerShoot(GameObject* firedObject);
    void OnEnemySpawned(EnemyController* enemy);
    void OnEnemyDie(EnemyController* enemy);
    void WinGame();
    void OnLoseNoBullets();
    void OnHostageDie();
    void LoseOnScreenOutside();

    void OnRestartLevel();
    void OnNextLevel();
    void OnSkipLevel();
    void OnBackToMenu();
    void OnBackAction();
    // The current age's level of that world; the menu when there is none.
    void OpenLevel(int world, int levelId);

    // Kills per age in the current world, on the save record; a missing entry is added.
    void AddKillsToGameMode(GameMode mode, int kills);
    int GetKillsFromGameMode(GameMode mode);
    void ResetKillsInGameMode(GameMode mode);

    void DisableLevel();
    float GetWinPanelWaitTime() const;
    Routine GoToGameRoomDelayed();

    static void Reflect(TypeBuilder<GameController>& b);

private:
    // The level being played; an empty record when there is none.
    const LevelData& Level() const;
    IGameModeData* AgeData() const;
    UI_BulletsList* Bullets() const;
    int BulletsLeft() const;
    void SetInputEnabled(bool enabled);
    void Subscribe();
    void Unsubscribe();
    void TakeOverLevel();
    void SetUpHud();
    void CreateManagers();
    // The common beginning of every loss; false when the stage is already ending.
    bool BeginLoss();
    void CreateLosePanel(int loseType);
    void SendFinish(const char* result, int progress);
    int ElapsedSeconds() const;
    int RestartProgress() const;

    Routine StartEnumerator();
    Routine ShowTutorial(TutorialData tutorial);
    Routine NoBulletsEnumerator();
    Routine HealthPacksEnumerator();
    Routine EnemyDieEnumerator();
    Routine WinEnumerator();
    Routine HostageDieEnumerator();

    // A win wait (or the wait for health packs before it) has begun: the out-of-ammunition
    // loss no longer applies.
    bool winPending_ = false;
};
