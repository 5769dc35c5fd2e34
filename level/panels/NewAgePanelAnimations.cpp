/*
 * Plays two animator states one after the other: SpawnPanelAnim starts the panel's, and the
 * subject raised by NewAgeEvents later reveals the button and starts the button's own. Start has
 * to run before that event, since it both hides the button and subscribes.
 */
#include "level/panels/NewAgePanelAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "level/panels/NewAgeEvents.h"

void NewAgePanelAnimations::Start() {
    if (buttonAnimator) buttonAnimator->gameObject()->SetActive(false);
    if (animationsEvents)
        animationsEvents->onPanelSpawnEnd.Register(this, &NewAgePanelAnimations::OnPanelSpawnEnd);
}

void NewAgePanelAnimations::OnPanelSpawnEnd() {
    if (!buttonAnimator) return;
    // Start left this object inactive, so it is activated first and the state is played on an
    // active animator.
    buttonAnimator->gameObject()->SetActive(true);
    buttonAnimator->Play(buttonSpawnAnim);
}

void NewAgePanelAnimations::SpawnPanelAnim() {
    if (panelAnimator) panelAnimator->Play(panelSpawnAnim);
}

void NewAgePanelAnimations::Reflect(TypeBuilder<NewAgePanelAnimations>& b) {
    using A = NewAgePanelAnimations;
    b.Field("buttonSpawnAnim", &A::buttonSpawnAnim)
        .Field("panelSpawnAnim", &A::panelSpawnAnim)
        .Field("buttonAnimator", &A::buttonAnimator)
        .Field("panelAnimator", &A::panelAnimator)
        .Field("animationsEvents", &A::animationsEvents);
    b.Method("OnPanelSpawnEnd", &A::OnPanelSpawnEnd).Method("SpawnPanelAnim", &A::SpawnPanelAnim);
}
