/*
 * Builds the level HUD from a template and connects it to the rest of the level. Awake creates the
 * instance and looks up the bullet row and the stage bar inside it; the other methods depend on
 * those references. The button handlers do no scene work themselves: they play a sound and raise a
 * global event.
 */
#include "level/hud/GameRoomUIController.h"

#include "content/bosses/BossChairThrowingController.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameActions.h"
#include "foundation/panels/UI_LevelStatusList.h"
#include "level/hud/UI_BulletsList.h"

namespace {
void PlayButtonSound() {
    if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
}
}  // namespace

void GameRoomUIController::Awake() {
    if (!BulletsAndStatusList) {
        Log::Error("GameRoomUIController on '" + gameObject()->name() +
                   "' has no BulletsAndStatusList template.");
        // Leaves bullets and levelStatus as they were, so Bullets() and LevelStatus() may return
        // null.
        return;
    }
    bulletsAndStatusInstance = Instantiate(BulletsAndStatusList, transform());
    if (!bulletsAndStatusInstance) return;
    bullets = bulletsAndStatusInstance->GetComponentInChildren<UI_BulletsList>(true);
    levelStatus = bulletsAndStatusInstance->GetComponentInChildren<UI_LevelStatusList>(true);
    // The two parts are checked separately, so a template lacking one still provides the other.
    if (!bullets) Log::Error("GameRoomUIController: the template holds no UI_BulletsList.");
    if (!levelStatus) Log::Error("GameRoomUIController: the template holds no UI_LevelStatusList.");
}

void GameRoomUIController::InitializeStatusBar(int levelsInSequence, int levelNumber) {
    if (!levelStatus) return;
    // The stage count goes in before the active stage is chosen. As levelNumber starts at 0, the
    // last of 5 stages is 4.
    levelStatus->Initialize(levelsInSequence);
    levelStatus->SetLevelAsActive(levelNumber);
}

void GameRoomUIController::InitializeBullets() {
    // Needs Awake to have run, because the boss is given whatever bullets holds at this moment,
    // null included. A scene without such a boss is normal and logs nothing.
    if (auto* boss = Object::FindObjectOfType<BossChairThrowingController>())
        boss->SetBulletList(bullets);
}

void GameRoomUIController::OnRestart() {
    // The sound is requested first, before listeners react to the restart.
    PlayButtonSound();
    GameActions::OnRestartLevel.Rise();
}

void GameRoomUIController::OnBackToMainMenu() {
    PlayButtonSound();
    GameActions::OnBackToMenu.Rise();
}

void GameRoomUIController::Reflect(TypeBuilder<GameRoomUIController>& b) {
    using C = GameRoomUIController;
    b.Field("BulletsAndStatusList", &C::BulletsAndStatusList)
        .Field("restartButton", &C::restartButton)
        .Field("bullets", &C::bullets)
        .Field("levelStatus", &C::levelStatus)
        .Field("bulletsAndStatusInstance", &C::bulletsAndStatusInstance);
    b.Method("OnRestart", &C::OnRestart)
        .Method("OnBackToMainMenu", &C::OnBackToMainMenu)
        .Method("InitializeBullets", &C::InitializeBullets);
}
