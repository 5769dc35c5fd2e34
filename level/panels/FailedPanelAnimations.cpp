/*
 * Holds the lose panel's buttons back until its entrance has finished. Start puts them in their
 * starting pose, switches them off and subscribes to the end event, whose handler shows them and
 * plays their animation.
 */
#include "level/panels/FailedPanelAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "level/panels/FailedPanelEvents.h"

void FailedPanelAnimations::Start() {
    if (buttonAnimator) {
        Transform* buttons = buttonAnimator->transform();
        // Only x and y shrink to nothing; z keeps its normal scale.
        buttons->SetLocalScale({0, 0, 1});
        buttons->SetLocalEulerAngles({0, 0, -22});
        buttonAnimator->gameObject()->SetActive(false);
    }
    if (animationsEvents)
        animationsEvents->onPanelSpawnEnd.Register(this, &FailedPanelAnimations::OnPanelSpawnEnd);
}

void FailedPanelAnimations::OnPanelSpawnEnd() {
    if (!buttonAnimator) return;
    // Start switched this object off, so it must be active again before its animation plays.
    buttonAnimator->gameObject()->SetActive(true);
    buttonAnimator->Play(buttonSpawnAnim);
}

void FailedPanelAnimations::SpawnPanelAnim() {
    if (panelAnimator) panelAnimator->Play(panelSpawnAnim);
}

void FailedPanelAnimations::Reflect(TypeBuilder<FailedPanelAnimations>& b) {
    using A = FailedPanelAnimations;
    b.Field("buttonSpawnAnim", &A::buttonSpawnAnim)
        .Field("panelSpawnAnim", &A::panelSpawnAnim)
        .Field("buttonAnimator", &A::buttonAnimator)
        .Field("panelAnimator", &A::panelAnimator)
        .Field("animationsEvents", &A::animationsEvents);
    b.Method("OnPanelSpawnEnd", &A::OnPanelSpawnEnd).Method("SpawnPanelAnim", &A::SpawnPanelAnim);
}
