/*
 * Runs a bonus scene with two coroutines, one for the opening and one for the ending, each of
 * which waits until its panel is gone. The game's menu and next-level events can arrive at any
 * point between their steps. Two flags tie these paths together: specialPanelVisible makes the
 * ending start once, and isGameExiting tells a waiting ending that another scene load is already
 * under way.
 */
#include "level/bonus/BonusGameController.h"

#include "content/projectiles/RocketBehaviour.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameActions.h"
#include "foundation/save/PlayerCurrency.h"
#include "foundation/save/UserPreferences.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "level/bonus/BonusLevelsLibrary.h"
#include "level/bonus/CoinsCounter.h"

void BonusGameController::Awake() {
    GameActions::OnBackToMenu.Register(this, &BonusGameController::OnBackToMenu);
    GameActions::OnPlayNext.Register(this, &BonusGameController::OnNextLevel);
    if (!bonusLevelsLibrary) {
        Log::Error("BonusGameController on '" + gameObject()->name() + "' has no bonus library.");
    } else if (std::shared_ptr<Prefab> level = bonusLevelsLibrary->GetLevelToSpawn()) {
        Instantiate(level);
    }
    // The flag is static and outlives the scene, so a value set earlier would otherwise carry over
    // into this one.
    RocketBehaviour::DESTROY_ROCKETS = false;
}

void BonusGameController::Start() {
    StartCoroutine(ShowInfoPanel());
}

// Undoes the registrations of Awake. Without it the events would keep a handler on a destroyed
// controller.
void BonusGameController::OnDestroy() {
    GameActions::OnBackToMenu.Unregister(this, &BonusGameController::OnBackToMenu);
    GameActions::OnPlayNext.Unregister(this, &BonusGameController::OnNextLevel);
}

// The reference turns false once the panel is destroyed, which ends the wait. Without a prefab the
// loop is skipped, and input goes off and on again in the same step.
Routine BonusGameController::ShowInfoPanel() {
    Ref<GameObject> panel;
    if (levelInfoPanelPrefab) panel = Instantiate(levelInfoPanelPrefab);
    GameActions::OnInputEnableChanged.Rise(false);
    while (panel) co_await NextFrame{};
    GameActions::OnInputEnableChanged.Rise(true);
}

void BonusGameController::RequestEndLevel() {
    if (!ActionsAllowed()) return;
    // Set before the payment, so a second request is turned away by ActionsAllowed and cannot pay
    // the coins twice.
    specialPanelVisible = true;
    GameActions::OnInputEnableChanged.Rise(false);
    // A scene without a counter pays nothing but still ends normally.
    PlayerCurrency::AddMoney(coinsCounter ? coinsCounter->counterValue : 0);
    if (UserPreferences* preferences = UserPreferences::instance()) {
        preferences->playerData.levelsCompleted += 1;
        // Saving comes after both the payment and the level count.
        preferences->Save();
    }
    StartCoroutine(EndLevel());
}

Routine BonusGameController::EndLevel() {
    co_await WaitForSeconds{WinPanelDelay};
    // Leaving meanwhile wins: the level scene does not follow the menu.
    if (isGameExiting) co_return;
    Ref<GameObject> panel;
    if (winPanelPrefab) panel = Instantiate(winPanelPrefab);
    while (panel) co_await NextFrame{};
    // The panel may stay up for many frames, so the flag is tested again: a handler that ran
    // meanwhile has already asked for a scene, and this load would compete with it.
    if (isGameExiting) co_return;
    LoadingCanvasController::LoadScene("GameRoom");
}

void BonusGameController::OnBackToMenu() {
    isGameExiting = true;
    GameActions::OnInputEnableChanged.Rise(false);
    if (AudioController::instance) AudioController::instance->PlayButtonSound();
    LoadingCanvasController::LoadScene("MainMenu");
}

void BonusGameController::OnNextLevel() {
    // This leads to the same scene as EndLevel, and the flag keeps a waiting EndLevel from loading
    // it again.
    isGameExiting = true;
    LoadingCanvasController::LoadScene("GameRoom");
}

// The two state flags are not declared as fields; they start false and change only in code.
void BonusGameController::Reflect(TypeBuilder<BonusGameController>& b) {
    using C = BonusGameController;
    b.Field("coinsCounter", &C::coinsCounter)
        .Field("levelInfoPanelPrefab", &C::levelInfoPanelPrefab)
        .Field("bonusLevelsLibrary", &C::bonusLevelsLibrary)
        .Field("mainCamera", &C::mainCamera)
        .Field("winPanelPrefab", &C::winPanelPrefab);
    b.Method("RequestEndLevel", &C::RequestEndLevel)
        .Method("OnBackToMenu", &C::OnBackToMenu)
        .Method("OnNextLevel", &C::OnNextLevel);
}
