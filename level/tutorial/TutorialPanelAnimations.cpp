/*
 * Plays a tutorial panel's animator states, with the events of TutorialPanelEvents moving it from
 * one stage to the next. SpawnPanel starts the entrance, whose end event brings in the button;
 * DeSpawnPanel starts the exit, whose end event destroys the panel. No durations are kept here, so
 * the sequence depends on those events arriving.
 */
#include "level/tutorial/TutorialPanelAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "level/tutorial/TutorialPanelEvents.h"

void TutorialPanelAnimations::Start() {
    if (!tutorialEvents) {
        Log::Error("TutorialPanelAnimations on '" + gameObject()->name() +
                   "' has no panel events: it can never close.");
        return;
    }
    tutorialEvents->onPanelSpawnEnd.Register(this, &TutorialPanelAnimations::OnPanelSpawnEnd);
    tutorialEvents->onPanelDespawnEnd.Register(this, &TutorialPanelAnimations::OnPanelDespawnEnd);
}

void TutorialPanelAnimations::SpawnPanel() {
    if (panelAnimator) panelAnimator->Play(spawnAnim);
}

void TutorialPanelAnimations::OnPanelSpawnEnd() {
    if (!buttonAnimator) return;
    // An animator on an inactive object can't play, so the object is switched on first.
    buttonAnimator->gameObject()->SetActive(true);
    buttonAnimator->Play(buttonAnim);
}

void TutorialPanelAnimations::DeSpawnPanel() {
    if (panelAnimator) panelAnimator->Play(despawnAnim);
    // Hidden at once rather than after the exit, so the button can't be pressed again while the
    // panel leaves.
    if (buttonAnimator) buttonAnimator->gameObject()->SetActive(false);
}

void TutorialPanelAnimations::OnPanelDespawnEnd() {
    Destroy(gameObject());
}

void TutorialPanelAnimations::Reflect(TypeBuilder<TutorialPanelAnimations>& b) {
    using A = TutorialPanelAnimations;
    b.Field("spawnAnim", &A::spawnAnim)
        .Field("despawnAnim", &A::despawnAnim)
        .Field("buttonAnim", &A::buttonAnim)
        .Field("panelAnimator", &A::panelAnimator)
        .Field("buttonAnimator", &A::buttonAnimator)
        .Field("tutorialEvents", &A::tutorialEvents);
    b.Method("SpawnPanel", &A::SpawnPanel)
        .Method("OnPanelSpawnEnd", &A::OnPanelSpawnEnd)
        .Method("DeSpawnPanel", &A::DeSpawnPanel)
        .Method("OnPanelDespawnEnd", &A::OnPanelDespawnEnd);
}
