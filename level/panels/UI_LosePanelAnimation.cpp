/*
 * Drives the entrance through four setters that each turn one tweened number into an alpha or into
 * scales. Awake calls them with 0 to hide everything, and AnimateIN later starts four independent
 * beats that call them with rising values. The beat for the hero picture ends by calling
 * AnimateFall. The tweens name their methods by string, so the names in AnimateIN and in Reflect
 * have to match.
 */
#include "level/panels/UI_LosePanelAnimation.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "level/hero/CharacterRenderer.h"
#include "level/panels/PanelScaling.h"

void UI_LosePanelAnimation::Awake() {
    FadingTween(0);
    ScalingTween(0);
    ScalingButtonsTween(0);
    ScalingRendererTween(0);
}

void UI_LosePanelAnimation::FadingTween(float value) {
    if (ShadowPanel) ShadowPanel->SetAlpha(value);
}

void UI_LosePanelAnimation::ScalingTween(float value) {
    // The lose label keeps its full width and grows only in height, while the level label grows
    // both ways.
    ScaleFlat(LoseLabel, 1, value);
    ScaleFlat(LevelLabel, value, value);
}

void UI_LosePanelAnimation::ScalingButtonsTween(float value) {
    float skip = Mathf::Clamp(value, 0.0f, 1.0f);
    // The restart button lags 0.2 behind the skip button on the same value: at 0.7 skip is at 0.7
    // and restart at 0.5. At 1.2 skip is held at 1 and restart arrives there too. A tween that
    // stopped at 1 would leave restart at 0.8.
    float restart = Mathf::Clamp(value - 0.2f, 0.0f, 1.0f);
    ScaleFlat(SkipButton, skip, skip);
    ScaleFlat(RestartButton, restart, restart);
}

void UI_LosePanelAnimation::ScalingRendererTween(float value) {
    ScaleFlat(PlayerRenderer, value, value);
}

void UI_LosePanelAnimation::AnimateIN() {
    EntranceBeat(this, "FadingTween", 1.0f, FadingTime, FadingDelay, Ease::Linear);
    EntranceBeat(this, "ScalingTween", 1.0f, ScalingLabelTime, ScalingLabelDelay);
    EntranceBeat(this, "ScalingButtonsTween", 1.2f, ScalingButtonsTime, ScalingButtonsDelay);
    // The picture settles at a scale of 0.8, not at full size. The completion hangs on this beat
    // alone, so the fall waits for its delay and time and not for the other three.
    EntranceBeat(this, "ScalingRendererTween", 0.8f, ScalingRendererTime, ScalingRendererDelay)
        .SetOnComplete(this, "AnimateFall");
}

void UI_LosePanelAnimation::AnimateFall() {
    // The hero is looked up in the scene at this moment because the panel holds no reference to
    // it; if none is found, nothing is played.
    if (auto* renderer = Object::FindObjectOfType<CharacterRenderer>())
        renderer->AnimateCharacter(LoseAnimationName);
}

void UI_LosePanelAnimation::Reflect(TypeBuilder<UI_LosePanelAnimation>& b) {
    using A = UI_LosePanelAnimation;
    b.Field("LoseAnimationName", &A::LoseAnimationName)
        .Field("ShadowPanel", &A::ShadowPanel)
        .Field("LoseLabel", &A::LoseLabel)
        .Field("LevelLabel", &A::LevelLabel)
        .Field("PlayerRenderer", &A::PlayerRenderer)
        .Field("SkipButton", &A::SkipButton)
        .Field("RestartButton", &A::RestartButton)
        .Field("FadingTime", &A::FadingTime)
        .Field("FadingDelay", &A::FadingDelay)
        .Field("ScalingLabelTime", &A::ScalingLabelTime)
        .Field("ScalingLabelDelay", &A::ScalingLabelDelay)
        .Field("ScalingButtonsTime", &A::ScalingButtonsTime)
        .Field("ScalingButtonsDelay", &A::ScalingButtonsDelay)
        .Field("ScalingRendererTime", &A::ScalingRendererTime)
        .Field("ScalingRendererDelay", &A::ScalingRendererDelay);
    b.Method("FadingTween", &A::FadingTween)
        .Method("ScalingTween", &A::ScalingTween)
        .Method("ScalingButtonsTween", &A::ScalingButtonsTween)
        .Method("ScalingRendererTween", &A::ScalingRendererTween)
        .Method("AnimateIN", &A::AnimateIN)
        .Method("AnimateFall", &A::AnimateFall);
}
