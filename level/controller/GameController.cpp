/*
 * Runs one stage from set-up to exit. Awake takes over the chosen level, spawns it and fills the
 * HUD; after that the class is driven by the static GameActions events, with coroutines for the
 * waits. A stage is won when the last announced enemy is dead and lost through BeginLoss;
 * specialPanelVisible, winPending_ and isGameExiting keep these outcomes from overriding one
 * another across the waits. Progress, money and kills go into the save record on a win, and
 * leaving means setting the shared level choice and loading a scene.
 */
#include "level/controller/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/IBoss.h"
#include "content/enemies/EnemyKillTextManager.h"
#include "content/enemies/HealthPack.h"
#include "content/look/GroundHitEffectManager.h"
#include "content/look/LevelBackgroundManager.h"
#include "content/npc/EnemyController.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/RocketBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/Globals.h"
#include "foundation/save/PlayerCurrency.h"
#include "foundation/save/UserPreferences.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "frontend/menu/MainMenuController.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/GameplayeHelper.h"
#include "level/data/LevelsBuilder.h"
#include "level/hud/GameRoomUIController.h"
#include "level/hud/UI_BulletsList.h"
#include "level/panels/EndPanelsFactory.h"
#include "level/panels/UI_LosePanel.h"
#include "level/progress/GameProgress.h"
#include "services/ads/AdsController.h"
#include "services/ads/GameEndPermissions.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/YandexAnalyticsController.h"

using CustomAnalytics::AnalyticsController;

namespace {
constexpr const char* kLevelScene = "GameRoom";
constexpr const char* kMenuScene = "MainMenu";
constexpr float kWinRoutineDelay = 1.5f;
constexpr float kHostagePanelDelay = 1.5f;
constexpr float kInterstitialFallbackDelay = 5.0f;

// The save record once it holds what was read from the file. A level scene opened without the
// boot reads it here, before anything changes it: a save of the defaults would replace the
// player's file.
UserPreferences* LoadedPreferences() {
    UserPreferences* preferences = UserPreferences::instance();
    if (preferences && !preferences->initialized && !preferences->started())
        preferences->StartCoroutine(preferences->InitializePlayerData());
    return preferences;
}

// Null when there is no save object. Callers check for it and carry on with zero counters or skip
// the booking.
PlayerData* Record() {
    UserPreferences* preferences = LoadedPreferences();
    return preferences ? &preferences->playerData : nullptr;
}

void SaveRecord() {
    if (UserPreferences* preferences = LoadedPreferences()) preferences->Save();
}

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

// Whole numbers, halves to even, as the analytics report them.
int RoundHalfEven(double value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4, where std::round would
    // give 3 and 4.
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

GameRoomUIController* GameController::GameRoomUI() const {
    return _gameRoomUI.get();
}

void GameController::SetGameRoomUI(GameRoomUIController* ui) {
    _gameRoomUI = ui;
}

int GameController::CurrentLevelID() const {
    return Level().absoluteLevelId;
}

int GameController::CurrentWorldId() const {
    return Level().worldId;
}

// Without a level this returns a shared default object instead of failing, so ids and bullet
// counts can be read without a check. Otherwise the reference is to what gameData holds, and it
// must not be kept across a change of gameData.
const LevelData& GameController::Level() const {
    static const LevelData none;
    return gameData.levelData ? *gameData.levelData : none;
}

IGameModeData* GameController::AgeData() const {
    GameModeDataManager* manager = GameModeDataManager::instance();
    return manager ? manager->GetGameModeData(gameData.mode) : nullptr;
}

UI_BulletsList* GameController::Bullets() const {
    return _gameRoomUI ? _gameRoomUI->Bullets() : nullptr;
}

// Without a HUD the answer is 0, since the HUD's list is the only bullet count there is.
int GameController::BulletsLeft() const {
    UI_BulletsList* bullets = Bullets();
    return bullets ? bullets->BulletsLeft() : 0;
}

void GameController::SetInputEnabled(bool enabled) {
    GameActions::OnInputEnableChanged.Rise(enabled);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void GameController::Awake() {
    gameStartTime = Time::time();
    LoadedPreferences();
    // Comes before the level is spawned, so that enemies announced while it is being built are
    // already counted.
    Subscribe();
    // Fills gameData and the bullet counts, which the spawning, the choice of sprites and the HUD
    // below all read.
    TakeOverLevel();

    if (gameData.levelData)
        level = LevelsFactory::LevelsBuilder::SpawnLevel(gameData.mode, Level());
    // Cleared first, so an age with no entry in the list gets the empty set and not one left over
    // from the content. The first entry for the age wins.
    currentBulletSprites = BulletSprites{};
    for (const BulletSprites& sprites : bulletSpritesList) {
        if (sprites.gameMode == gameData.mode) {
            currentBulletSprites = sprites;
            break;
        }
    }
    if (level && GameActions::OnLevelLoaded) GameActions::OnLevelLoaded(level.get());

    SetUpHud();

    if (AudioController* audio = AudioController::instance) {
        audio->MuteInGameSounds(false);
        audio->TransitionToGameSnapshoot();
    }
    // These flags are static and outlive the scene, so each stage has to lower them for its own
    // projectiles.
    RocketBehaviour::DESTROY_ROCKETS = false;
    BulletBehaviour::DESTROY_BULLETS = false;

    GameEndPermissions::IncreaseLevelsCounter();
    // The skip count belongs to one world. Two skips in world 2 still count in its next stage, but
    // the first stage of world 3 sets them to 0 and records the new world.
    if (PlayerData* record = Record(); record && record->skipWorld != Level().worldId) {
        record->stagesSkiped = 0;
        record->skipWorld = Level().worldId;
        SaveRecord();
    }

    CreateManagers();
    // Asked for only after CreateManagers, which may just have created it.
    if (GroundHitEffectManager* ground = GroundHitEffectManager::instance())
        ground->SetAgeEffect(gameData.mode);
}

// The events are static and outlive the controller, so each handler added here needs its
// counterpart in Unsubscribe, or a later event would call a destroyed object. The player's death
// and leaving the screen share one handler.
void GameController::Subscribe() {
    GameActions::OnPlayerShoot.Register(this, &GameController::OnPlayerShoot);
    GameActions::OnSpecificEnemyDie.Add(this, &GameController::OnEnemyDie);
    GameActions::OnHostageDie.Register(this, &GameController::OnHostageDie);
    GameActions::OnPlayerDie.Register(this, &GameController::LoseOnScreenOutside);
    GameActions::OnRestartLevel.Register(this, &GameController::OnRestartLevel);
    GameActions::OnBackToMenu.Register(this, &GameController::OnBackToMenu);
    GameActions::OnPlayNext.Register(this, &GameController::OnNextLevel);
    GameActions::OnSkipLevel.Register(this, &GameController::OnSkipLevel);
    GameActions::OnEnemySpawned.Add(this, &GameController::OnEnemySpawned);
    GameActions::OnPlayerOutsideScreen.Add(this, &GameController::LoseOnScreenOutside);
}

void GameController::Unsubscribe() {
    GameActions::OnPlayerShoot.Unregister(this, &GameController::OnPlayerShoot);
    GameActions::OnSpecificEnemyDie.Remove(this, &GameController::OnEnemyDie);
    GameActions::OnHostageDie.Unregister(this, &GameController::OnHostageDie);
    GameActions::OnPlayerDie.Unregister(this, &GameController::LoseOnScreenOutside);
    GameActions::OnRestartLevel.Unregister(this, &GameController::OnRestartLevel);
    GameActions::OnBackToMenu.Unregister(this, &GameController::OnBackToMenu);
    GameActions::OnPlayNext.Unregister(this, &GameController::OnNextLevel);
    GameActions::OnSkipLevel.Unregister(this, &GameController::OnSkipLevel);
    GameActions::OnEnemySpawned.Remove(this, &GameController::OnEnemySpawned);
    GameActions::OnPlayerOutsideScreen.Remove(this, &GameController::LoseOnScreenOutside);
    // This one is added by WinEnumerator and not by Subscribe. It is removed here in case the
    // controller goes away before the ad closes.
    AdsController::OnInterstitialAdClosed.Remove(this, &GameController::OnNextLevel);
}

void GameController::OnDestroy() {
    Unsubscribe();
}

void GameController::TakeOverLevel() {
    Globals* globals = Globals::instance();
    if (!globals) return;
    const SinglePlayerGameData& chosen = globals->gameData;
    // Only an age chosen without a level is reported as an error. No age at all just means the
    // scene was opened directly, and it falls back to the same level.
    if (chosen.mode != GameMode::Non && !chosen.levelData) {
        Log::Error(std::string("[GameController] ") + GameModeName(chosen.mode) +
                   " has no level to play; playing Prehistory level 1");
    }
    // The level scene opened without a level that exists.
    if (chosen.mode == GameMode::Non || !chosen.levelData)
        GameplayeHelper::InitializeGameData(GameMode::Prehistory, 1);
    // Copied after the fallback, so that the stage plays the level just set. The later code works
    // on this copy, not on the shared choice.
    gameData = globals->gameData;
    // Static as well, so a stage that switched bullets off must not pass that on to the next one.
    Globals::UseBullets = true;
    if (!gameData.levelData) Log::Error("[GameController] Prehistory has no level 1 either");
    initialBullets = Level().AllBullets();
    initialExtraBullets = Level().extraBulletsCount;
}

void GameController::SetUpHud() {
    if (!_gameRoomUI) {
        Log::Error("[GameController] No HUD: shots are not counted");
        return;
    }
    if (UI_BulletsList* bullets = Bullets())
        bullets->InitializeBulletSprites(initialBullets, initialExtraBullets, currentBulletSprites);
    IGameModeData* data = AgeData();
    // The level is looked up first, so that the sequence numbers are asked only for a level the
    // age really has.
    if (data && data->GetLevel(Level().absoluteLevelId)) {
        auto [index, count] = data->GetLevelSequenceNumbers(Level().absoluteLevelId);
        // The order is swapped on purpose: the lookup gives the index first, while the status bar
        // takes the count first.
        _gameRoomUI->InitializeStatusBar(count, index);
    }
    _gameRoomUI->InitializeBullets();
}

void GameController::CreateManagers() {
    if (enemyKillTextManagerPrefab) {
        Instantiate(enemyKillTextManagerPrefab);
    } else {
        Log::Error("[GameController] No kill-text manager template");
    }
    if (groundHitEffectManager) {
        Instantiate(groundHitEffectManager);
    } else {
        Log::Error("[GameController] No ground-hit manager template");
    }
}

void GameController::Start() {
    StartCoroutine(StartEnumerator());
}

Routine GameController::StartEnumerator() {
    if (levelBackground) levelBackground->SetBackground(AgeData());

    const LevelData& lvl = Level();
    const PlayerData* record = Record();
    const int levelsCounter = record ? record->levelsCounter : 0;
    const std::string levelType = GameModeName(gameData.mode);
    const std::string mode = LowerCase(levelType);
    YandexAnalyticsController::LevelStart(lvl.absoluteLevelId, levelsCounter, levelType, mode);
    YandexAnalyticsController::StageStart(lvl.absoluteLevelId, levelsCounter, levelType, mode,
                                          lvl.levelId, levelsCounter);

    const TutorialData* tutorial = nullptr;
    // Matched by age, world and the level's id within that world, not by its absolute id. The
    // first match is used.
    for (const TutorialData& t : tutorials) {
        if (t.gameMode == gameData.mode && t.worldId == lvl.worldId && t.levelId == lvl.levelId) {
            tutorial = &t;
            break;
        }
    }

    SetInputEnabled(false);
    if (Object::FindObjectOfType<IBoss>()) {
        // The boss switches the input on when its fight starts.
        Play(startLevelBossSound);
    } else {
        Play(startLevelSound);
        SetInputEnabled(true);
    }

    // The input and the start sound are settled by now, so a slow or failed tutorial load holds up
    // nothing else here.
    if (tutorial) co_await ShowTutorial(*tutorial);
}

// Takes the tutorial by value, so the coroutine has its own copy to read after its waits, whatever
// happens to the tutorials list.
Routine GameController::ShowTutorial(TutorialData tutorial) {
    auto request = Resources::LoadAssetAsync<Prefab>(tutorial.tutorialObject);
    co_await request;
    std::shared_ptr<Prefab> prefab = request->asset();
    if (!prefab) {
        Log::Error("[GameController] No tutorial template at \"" + tutorial.tutorialObject +
                   "\"; the stage starts without it");
        Resources::Release(request);
        co_return;
    }
    Ref<GameObject> panel = Instantiate(prefab);
    prefab.reset();
    // The panel removes itself once the player has read it.
    while (panel) co_await NextFrame{};
    // Held until the panel is gone, because the panel was made from the loaded asset. Only the
    // local pointer to the template is dropped earlier.
    Resources::Release(request);
}

// ---------------------------------------------------------------------------------------------
// Enemies and shots

void GameController::OnEnemySpawned(EnemyController* enemy) {
    // The list shrinks with each death while totalEnemies only grows. RestartProgress needs both
    // to work out how much of the stage was cleared.
    spawnedEnemies.emplace_back(enemy);
    ++totalEnemies;
}

void GameController::OnPlayerShoot(GameObject*) {
    UI_BulletsList* bullets = Bullets();
    if (!bullets) return;
    // With UseBullets off a shot costs nothing, unless a BossChairThrowingController is in the
    // scene; then it is always paid for.
    if (Globals::UseBullets || Object::FindObjectOfType<BossChairThrowingController>())
        bullets->UseBullet();
    // The input goes off with the last bullet, but the stage is not lost yet: what is still in the
    // air may kill the last enemy, so the verdict is left to the coroutine.
    if (bullets->BulletsLeft() <= 0) {
        SetInputEnabled(false);
        StartCoroutine(NoBulletsEnumerator());
    }
}

Routine GameController::NoBulletsEnumerator() {
    // The counters are static and cover the whole scene, so the wait ends only when no bullet and
    // no grenade exists at the same moment.
    co_await WaitUntil{[] {
        return BulletBehaviour::BULLETS_EXISTS == 0 && GrenadeBehaviour::GRENADES_EXISTS == 0;
    }};
    co_await WaitForSeconds{onNoBulletsDelay};
    // Counted again, because bullets may have been added during the waits. In that case the player
    // gets the input back instead of a loss.
    if (BulletsLeft() <= 0) {
        OnLoseNoBullets();
    } else {
        SetInputEnabled(true);
    }
}

void GameController::OnEnemyDie(EnemyController* enemy) {
    // Counted for each death reported, even with a null enemy or one that was never announced.
    ++currentLevelKills;
    if (enemy) {
        if (EnemyKillTextManager* texts = EnemyKillTextManager::instance())
            texts->DisplayText(enemy->transform()->position());
    }
    // Only the pointers are compared. An enemy missing from the list removes nothing, and if the
    // list is already empty its death goes straight on to the win, which is how a stage without
    // announced enemies can end.
    auto it = std::find_if(spawnedEnemies.begin(), spawnedEnemies.end(),
                           [enemy](const Ref<EnemyController>& e) { return e.get() == enemy; });
    if (it != spawnedEnemies.end()) spawnedEnemies.erase(it);
    if (!spawnedEnemies.empty()) return;

    // A pack in flight at the last death only delays the win.
    winPending_ = true;
    // Both branches end in EnemyDieEnumerator; this one first waits until no health pack is live.
    if (HealthPack::LiveCount() > 0) {
        StartCoroutine(HealthPacksEnumerator());
    } else {
        StartCoroutine(EnemyDieEnumerator());
    }
}

Routine GameController::HealthPacksEnumerator() {
    co_await WaitUntil{[] { return HealthPack::LiveCount() <= 0; }};
    if (!spawnedEnemies.empty()) {
        // Someone was announced meanwhile: the stage goes on.
        winPending_ = false;
        co_return;
    }
    co_await EnemyDieEnumerator();
}

Routine GameController::EnemyDieEnumerator() {
    SetInputEnabled(false);
    co_await WaitForSeconds{ON_ENEMY_DIE_DELAY};
    // Asked after the delay because a loss or an exit can come during it. winPending_ holds back
    // only the loss for lack of bullets, not a hostage's or the player's death.
    if (ActionsAllowed()) WinGame();
}

// ---------------------------------------------------------------------------------------------
// Win

void GameController::WinGame() {
    // Tested here as well, since WinGame is also registered by name in Reflect and can be reached
    // without EnemyDieEnumerator.
    if (!ActionsAllowed()) return;
    specialPanelVisible = true;
    SetInputEnabled(false);
    StartCoroutine(WinEnumerator());
}

Routine GameController::WinEnumerator() {
    const GameMode mode = gameData.mode;
    const LevelData lvl = Level();
    // Booked before the world's total is read below, so that the skulls include this stage: 10
    // saved and 4 now give 14.
    AddKillsToGameMode(mode, currentLevelKills);
    currentLevelKills = 0;

    const int worldId = lvl.worldId;
    IGameModeData* data = AgeData();
    GameProgress* progress = GameProgress::instance();
    GameModeProgress* ageProgress = progress ? progress->GetProgress(mode) : nullptr;
    // Read before SetProgress stores the new score, because GetWonMoney needs the old one beside
    // it.
    const int oldStars =
        ageProgress ? ageProgress->GetLevelStatus(lvl.absoluteLevelId).levelScore : 0;
    const bool isLastWorldLevel =
        data && data->GetLevel(lvl.absoluteLevelId) && data->IsLastWorldLevel(lvl.absoluteLevelId);
    // One star for each bullet left, from 1 to 3: five bullets give 3, two give 2, and a win with
    // the very last bullet still gives 1.
    const int stars = std::clamp(BulletsLeft(), 1, 3);
    if (progress) progress->SetProgress(mode, lvl.absoluteLevelId, stars);

    // Everything the win earns is booked and saved with the progress: a player who leaves
    // during the wait below keeps it.
    int coins = 0;
    int skulls = 0;
    if (PlayerData* record = Record()) {
        // Has to come before ConsumeMoney, so that the last stage of a world pays out its own
        // winnings too.
        record->moneyStorage.AddMoney(mode, GameplayeHelper::GetWonMoney(oldStars, stars));
        // The end of a world pays out the age's store: its money moves to the player's currency
        // and its kill count starts again from 0. The amounts are kept in coins and skulls because
        // the win panel opens only after the wait, when the record no longer holds them.
        if (isLastWorldLevel) {
            record->levelsCompleted += 1;
            skulls = GetKillsFromGameMode(mode);
            coins = record->moneyStorage.ConsumeMoney(mode);
            PlayerCurrency::AddMoney(coins);
            ResetKillsInGameMode(mode);
        }
        SaveRecord();
    }
    AnalyticsController::OnLevelFinished(mode, worldId, lvl.absoluteLevelId);

    co_await WaitForSeconds{kWinRoutineDelay};

    if (AudioController* audio = AudioController::instance) audio->MuteInGameSounds(true);
    SendFinish("win", 100);

    // A restart or the menu chosen meanwhile has the last word.
    if (!isGameExiting) {
        if (isLastWorldLevel) {
            if (endPanelsFactory) {
                endPanelsFactory->CreateWinPanel(worldId, data, coins, skulls);
            } else {
                Log::Error("[GameController] No end panels factory: no win panel");
            }
        } else if (GameEndPermissions::RequestAd(false)) {
            // Two ways lead on from here, the closing of the ad and a timer of 5 seconds in case
            // that event does not come. OnNextLevel cancels both, so whichever is first takes the
            // step alone.
            AdsController::OnInterstitialAdClosed.Add(this, &GameController::OnNextLevel);
            Invoke("OnNextLevel", kInterstitialFallbackDelay);
        } else {
            OnNextLevel();
        }
    }
    SaveRecord();
    if (GameActions::OnLevelFinished) GameActions::OnLevelFinished(gameData, BulletsLeft(), stars);
}

// ---------------------------------------------------------------------------------------------
// Loss

bool GameController::BeginLoss() {
    // The gate for all three losses. On false nothing has changed and the caller must stop. On
    // true the stage's kills are dropped, and since only WinEnumerator books kills, a lost stage
    // adds none to the record.
    if (!ActionsAllowed()) return false;
    currentLevelKills = 0;
    specialPanelVisible = true;
    SetInputEnabled(false);
    return true;
}

void GameController::CreateLosePanel(int loseType) {
    // Callers pass the enumerator as an int, and it is turned back here for both the factory and
    // the panel.
    const auto type = static_cast<EndPanelsFactory::LoseType>(loseType);
    UI_LosePanel* panel = nullptr;
    if (endPanelsFactory) {
        panel = endPanelsFactory->CreateLosePanel(type);
    } else {
        Log::Error("[GameController] No end panels factory: no lose panel");
    }
    // With no panel the loss still stands and its sound still plays.
    if (panel) panel->Initialize(Level().worldId, type);
    Play(loseSound);
}

void GameController::OnLoseNoBullets() {
    // A win already on its way is not taken back by the last shot's verdict.
    if (winPending_) return;
    if (!BeginLoss()) return;
    CreateLosePanel(static_cast<int>(EndPanelsFactory::LoseType::NoAmmo));
    if (GameActions::OnLostAmmo) GameActions::OnLostAmmo();
    if (GameActions::OnLevelUnfinished) GameActions::OnLevelUnfinished();
    AnalyticsController::OnLevelFailed(gameData.mode, Level().worldId, Level().absoluteLevelId);
    SendFinish("lose", 0);
    // The finish has just been reported as a loss, and this flag keeps OnRestartLevel from
    // reporting the same stage again as a restart.
    isGameLost = true;
}

void GameController::OnHostageDie() {
    if (!BeginLoss()) return;
    if (GameActions::OnLevelUnfinished) GameActions::OnLevelUnfinished();
    AnalyticsController::OnLevelFailed(gameData.mode, Level().worldId, Level().absoluteLevelId);
    // The loss is taken and reported at once, and only the panel waits 1.5 s. BeginLoss has
    // already closed the stage to other outcomes in the meantime.
    StartCoroutine(HostageDieEnumerator());
    SendFinish("lose", 0);
}

Routine GameController::HostageDieEnumerator() {
    co_await WaitForSeconds{kHostagePanelDelay};
    CreateLosePanel(static_cast<int>(EndPanelsFactory::LoseType::Die));
}

void GameController::LoseOnScreenOutside() {
    // Serves two events, and both may come for one death. The gate is what keeps a second call
    // from opening another panel once specialPanelVisible is set.
    if (!BeginLoss()) return;
    CreateLosePanel(static_cast<int>(EndPanelsFactory::LoseType::Die));
    if (GameActions::OnLevelUnfinished) GameActions::OnLevelUnfinished();
    AnalyticsController::OnLevelFailed(gameData.mode, Level().worldId, Level().absoluteLevelId);
}

// ---------------------------------------------------------------------------------------------
// Exits

void GameController::OnRestartLevel() {
    // Read by WinEnumerator after its wait: a restart chosen in that time stops it from opening
    // the win panel or moving on to the next level.
    isGameExiting = true;
    SetInputEnabled(false);
    if (GameActions::OnLevelUnfinished) GameActions::OnLevelUnfinished();
    LoadingCanvasController::LoadScene(kLevelScene);
    if (!isGameLost) SendFinish("restart", RestartProgress());
}

void GameController::OnNextLevel() {
    // Drops the timer and then the ad listener before anything else, so that neither can call this
    // method a second time while the scene changes.
    CancelInvoke();
    AdsController::OnInterstitialAdClosed.Remove(this, &GameController::OnNextLevel);
    isGameExiting = true;
    std::optional<LevelData> next = GameplayeHelper::GetNextLevel(gameData);
    if (next) {
        // Written to the shared data before the load, because the next scene's controller reads
        // its level from there in Awake.
        GameplayeHelper::InitializeGameData(gameData.mode, next);
        LoadingCanvasController::LoadScene(kLevelScene);
        return;
    }
    // No level follows in this age, so the scene stays open without input, under the panel that
    // says so.
    SetInputEnabled(false);
    SaveRecord();
    if (endPanelsFactory) endPanelsFactory->CreateNewLevelsSoonPanel();
}

void GameController::OnSkipLevel() {
    // A copy, so that the report sent after OnNextLevel still names the level that was skipped.
    const LevelData lvl = Level();
    PlayerData* record = Record();
    if (record) record->stagesSkiped += 1;
    // A skip is stored as progress with a score of 0. Unlike a win it books neither money nor
    // kills, though the last level of a world still counts as completed below.
    if (GameProgress* progress = GameProgress::instance())
        progress->SetProgress(gameData.mode, lvl.absoluteLevelId, 0);
    AnalyticsController::OnLevelFinished(gameData.mode, lvl.worldId, lvl.absoluteLevelId);
    IGameModeData* data = AgeData();
    if (record && data && data->GetLevel(lvl.absoluteLevelId) &&
        data->IsLastWorldLevel(lvl.absoluteLevelId))
        record->levelsCompleted += 1;
    // Saved in every case, so that the skip count does not wait for the next stage's save.
    SaveRecord();
    OnNextLevel();
    AnalyticsController::OnLevelSkipped(gameData.mode, lvl.worldId, lvl.absoluteLevelId);
}

void GameController::OnBackToMenu() {
    // Set before the scene changes; it is static, so the menu can read the age the player came
    // from.
    MainMenuController::modeUnlocked = gameData.mode;
    isGameExiting = true;
    SetInputEnabled(false);
    if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
    SaveRecord();
    LoadingCanvasController::LoadScene(kMenuScene);
}

void GameController::OnBackAction() {
    OnBackToMenu();
}

void GameController::OpenLevel(int world, int levelId) {
    // Both ids are looked up in the current age only. A world or level it does not have leads to
    // the menu instead of a load.
    IGameModeData* data = AgeData();
    std::optional<WorldData> worldData = data ? data->GetWorld(world) : std::nullopt;
    const LevelData* found = worldData ? worldData->GetLevel(levelId) : nullptr;
    if (!found) {
        OnBackToMenu();
        return;
    }
    isGameExiting = true;
    GameplayeHelper::InitializeGameData(gameData.mode, *found);
    LoadingCanvasController::LoadScene(kLevelScene);
}

void GameController::OnApplicationPause(bool paused) {
    // Saves when the game is sent to the background, not when it returns, and only while the stage
    // is still open.
    if (paused && ActionsAllowed()) SaveRecord();
}

// ---------------------------------------------------------------------------------------------
// Kills per age

namespace {
// Returns a reference into the record's list, so use it at once: adding another entry may move it.
// An age without an entry gets one starting at 0, which means that even reading a count can change
// the record.
int& KillsEntry(PlayerData& record, GameMode mode) {
    for (KilledBufforKeyValuePair& entry : record.enemiesKilled)
        if (entry.mode == mode) return entry.enemiesKilled;
    Log::Warning(std::string("[GameController] The save record had no kill count for ") +
                 GameModeName(mode) + "; starting one");
    record.enemiesKilled.push_back({mode, 0});
    return record.enemiesKilled.back().enemiesKilled;
}
}  // namespace

void GameController::AddKillsToGameMode(GameMode mode, int kills) {
    if (PlayerData* record = Record()) KillsEntry(*record, mode) += kills;
}

int GameController::GetKillsFromGameMode(GameMode mode) {
    PlayerData* record = Record();
    return record ? KillsEntry(*record, mode) : 0;
}

void GameController::ResetKillsInGameMode(GameMode mode) {
    if (PlayerData* record = Record()) KillsEntry(*record, mode) = 0;
}

// ---------------------------------------------------------------------------------------------
// Analytics helpers and small companions

int GameController::ElapsedSeconds() const {
    // Measured from Awake, so building the level is included in the time.
    return RoundHalfEven(Time::time() - gameStartTime);
}

int GameController::RestartProgress() const {
    // No announced enemy (every boss level): nothing to measure.
    if (totalEnemies <= 0) return 0;
    // The share still alive is rounded before it is subtracted: 3 of 8 is 37.5, rounded to 38,
    // which gives 62. The cap of 99 leaves 100 to a win, even when all the enemies are already
    // dead.
    const int alive = RoundHalfEven(100.0 * static_cast<double>(spawnedEnemies.size()) /
                                    static_cast<double>(totalEnemies));
    return std::clamp(100 - alive, 0, 99);
}

// Sends one result as both a level and a stage event, built from the same values. Without a save
// record the counters go out as 0.
void GameController::SendFinish(const char* result, int progress) {
    const LevelData& lvl = Level();
    const PlayerData* record = Record();
    const int levelsCounter = record ? record->levelsCounter : 0;
    const int skipped = record ? record->stagesSkiped : 0;
    const std::string levelType = GameModeName(gameData.mode);
    const std::string mode = LowerCase(levelType);
    const int time = ElapsedSeconds();
    YandexAnalyticsController::LevelFinish(lvl.absoluteLevelId, result, time, "", progress,
                                           levelsCounter, levelType, mode);
    YandexAnalyticsController::StageFinish(lvl.absoluteLevelId, result, time, progress,
                                           levelsCounter, levelType, mode, lvl.levelId,
                                           levelsCounter, skipped);
}

void GameController::DisableLevel() {
    if (level) level->SetActive(false);
}

float GameController::GetWinPanelWaitTime() const {
    // Decided by the absolute id: level 7 still waits 0.1 s, level 8 already 2 s.
    return CurrentLevelID() < 8 ? 0.1f : 2.0f;
}

Routine GameController::GoToGameRoomDelayed() {
    co_await WaitForSecondsRealtime{3};
    LoadingCanvasController::LoadScene(kLevelScene);
}

void GameController::Reflect(TypeBuilder<GameController>& b) {
    using C = GameController;
    b.Field("_gameRoomUI", &C::_gameRoomUI)
        .Field("endPanelsFactory", &C::endPanelsFactory)
        .Field("levelBackground", &C::levelBackground)
        .Field("tutorials", &C::tutorials)
        .Field("bulletSpritesList", &C::bulletSpritesList)
        .Field("currentBulletSprites", &C::currentBulletSprites)
        .Field("onNoBulletsDelay", &C::onNoBulletsDelay)
        .Field("enemyKillTextManagerPrefab", &C::enemyKillTextManagerPrefab)
        .Field("groundHitEffectManager", &C::groundHitEffectManager)
        .Field("startLevelBossSound", &C::startLevelBossSound)
        .Field("startLevelSound", &C::startLevelSound)
        .Field("loseSound", &C::loseSound)
        .Field("initialBullets", &C::initialBullets)
        .Field("initialExtraBullets", &C::initialExtraBullets)
        .Field("currentLevelKills", &C::currentLevelKills)
        .Field("isGameExiting", &C::isGameExiting)
        .Field("specialPanelVisible", &C::specialPanelVisible)
        .Field("isGameLost", &C::isGameLost)
        .Field("totalEnemies", &C::totalEnemies)
        .Field("gameStartTime", &C::gameStartTime)
        .Field("level", &C::level);
    // OnNextLevel must stay registered under exactly this name, because WinEnumerator passes it to
    // Invoke as a string.
    b.Method("OnNextLevel", &C::OnNextLevel)
        .Method("OnRestartLevel", &C::OnRestartLevel)
        .Method("OnSkipLevel", &C::OnSkipLevel)
        .Method("OnBackToMenu", &C::OnBackToMenu)
        .Method("OnBackAction", &C::OnBackAction)
        .Method("WinGame", &C::WinGame)
        .Method("OnLoseNoBullets", &C::OnLoseNoBullets)
        .Method("OnHostageDie", &C::OnHostageDie)
        .Method("LoseOnScreenOutside", &C::LoseOnScreenOutside)
        .Method("DisableLevel", &C::DisableLevel);
}
