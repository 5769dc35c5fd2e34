/*
 * Connects the win panel's animation events to its button animation. Start registers both handlers
 * with the events component, and the button animation then waits for its event.
 */
#include "level/panels/LevelCompletedAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "level/panels/LevelCompletedEvents.h"

void LevelCompletedAnimations::Start() {
    // Without the events component nothing is registered, and the button animation plays only if
    // OnButtonAnim is called another way.
    if (!animationsEvents) return;
    animationsEvents->onButtonAnim.Register(this, &LevelCompletedAnimations::OnButtonAnim);
    animationsEvents->onProgressBarStart.Register(this,
                                                  &LevelCompletedAnimations::OnProgressBarStart);
}

void LevelCompletedAnimations::OnButtonAnim() {
    if (buttonAnimator) buttonAnimator->Play(buttonSpawnAnim);
}

void LevelCompletedAnimations::OnProgressBarStart() {}

void LevelCompletedAnimations::Reflect(TypeBuilder<LevelCompletedAnimations>& b) {
    using A = LevelCompletedAnimations;
    b.Field("buttonSpawnAnim", &A::buttonSpawnAnim)
        .Field("panelSpawnAnim", &A::panelSpawnAnim)
        .Field("buttonAnimator", &A::buttonAnimator)
        .Field("panelAnimator", &A::panelAnimator)
        .Field("animationsEvents", &A::animationsEvents);
    // Reflecting the handlers also makes them available by name.
    b.Method("OnButtonAnim", &A::OnButtonAnim).Method("OnProgressBarStart", &A::OnProgressBarStart);
}
