#pragma once
#include "foundation/framework/Action.h"
#include "foundation/framework/Subject.h"

// Payloads of the hub; the subsystems that raise and hear an event include what they need.
class GameObject;
class EnemyController;
class Ragdoll2D;
struct AchievementDefinition;
struct SinglePlayerGameData;
namespace Skins {
struct SkinData;
}
enum class DeathCause : int;
enum class GameMode : int;

// The game's event hub. Callbacks run their handlers in the order added; raise them only when
// not empty (`if (GameActions::OnInput) GameActions::OnInput();`). Subjects run theirs from the
// last registered to the first and exist from the start, so listeners and raisers may come in
// any order. Handlers of destroyed objects are skipped and dropped. Every event starts empty
// with each engine run.
class GameActions {
public:
    static inline constinit Action<> OnInput;
    static inline constinit Observable::Subject<GameObject*> OnPlayerShoot;  // the shooter
    static inline constinit Action<EnemyController*> OnSpecificEnemyDie;
    static inline constinit Observable::Subject<> OnEnemyRessurection;
    static inline constinit Observable::Subject<GameObject*> OnSpecificEnemyRessurection;
    static inline constinit Observable::Subject<> OnHostageDie;
    static inline constinit Observable::Subject<> OnPlayerDie;
    static inline constinit Observable::Subject<bool> OnInputEnableChanged;  // input enabled
    static inline constinit Action<GameObject*> OnLevelLoaded;               // the spawned level
    static inline constinit Observable::Subject<> OnPlayNext;
    static inline constinit Observable::Subject<> OnBackToMenu;
    static inline constinit Observable::Subject<> OnRestartLevel;
    static inline constinit Observable::Subject<> OnSkipLevel;
    static inline constinit Action<> RateAppPanelCreated;
    static inline constinit Action<> OnWorldBegin;
    static inline constinit Action<Ragdoll2D*> OnRagdollCreated;
    static inline constinit Action<EnemyController*> OnEnemySpawned;
    static inline constinit Action<> OnCurrentCabinetCompleted;
    static inline constinit Action<const AchievementDefinition*> OnAchievementRewardClaimed;
    static inline constinit Action<int> OnClockUpdateTick;  // seconds of play time added
    static inline constinit Observable::Subject<DeathCause> OnEnemyDeath;
    // The level, bullets left, stars gained.
    static inline constinit Action<SinglePlayerGameData, int, int> OnLevelFinished;
    static inline constinit Action<> OnExplosionBoxDestroyed;
    static inline constinit Action<> OnBoxDestroyed;
    static inline constinit Action<int> OnMoneySpent;   // coins spent
    static inline constinit Action<int> OnMoneyEarned;  // coins earned
    static inline constinit Action<> OnDroneDestroyed;
    static inline constinit Action<> OnLostAmmo;
    static inline constinit Action<> OnBallRicochet;
    static inline constinit Action<const Skins::SkinData*> OnSkinUnlocked;
    static inline constinit Action<> OnButtonPropPressed;
    static inline constinit Action<> OnLeverSwitched;
    static inline constinit Action<> OnArmoredGuyUndressed;
    static inline constinit Action<> OnJudgeHitWithBall;
    static inline constinit Action<> OnGoalkeeperEatBall;
    static inline constinit Action<> OnCoachBoardHit;
    static inline constinit Action<> OnBallHitSpikes;
    static inline constinit Action<> OnAdWatched;
    static inline constinit Action<GameMode> OnGameModeUnlocked;
    static inline constinit Action<> OnGameLaunch;
    static inline constinit Action<> OnAchievementRevelead;
    static inline constinit Action<> OnBallReturnThroughPlayer;
    static inline constinit Action<> OnLevelUnfinished;
    static inline constinit Action<> OnEnemyHeadshot;
    static inline constinit Action<> OnPlayerOutsideScreen;
    static inline constinit Action<> OnArquebuzShoot;
    static inline constinit Action<> OnSkinsButtonInGameRoomPressed;
    static inline constinit Action<> OnSkinsMenuClosed;
};
