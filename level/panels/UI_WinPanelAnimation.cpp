/*
 * Maps tweened values onto the shadow's alpha and the flat scales of the panel's elements. Awake
 * hides everything by calling the four setters with 0. AnimateHalf_1 then starts the beats for
 * shadow, labels and badge, and AnimateHalf_2 the single beat for counters and buttons. The halves
 * share no state, so they can be called apart or together through AnimateIN. The tweens find the
 * setters by name, so these have to stay registered in Reflect.
 */
#include "level/panels/UI_WinPanelAnimation.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "level/panels/PanelScaling.h"

void UI_WinPanelAnimation::Awake() {
    FadingTween(0);
    ScalingTween(0);
    ScalingButtonsTween(0);
    ScalingClearWinTween(0);
}

void UI_WinPanelAnimation::FadingTween(float value) {
    if (ShadowPanel) ShadowPanel->SetAlpha(value);
}

void UI_WinPanelAnimation::ScalingTween(float value) {
    // The width stays at 1, so at 0 the win label is hidden by its height alone; the level label
    // shrinks both ways.
    ScaleFlat(WinLabel, 1, value);
    ScaleFlat(LevelLabel, value, value);
}

void UI_WinPanelAnimation::ScalingButtonsTween(float value) {
    float counters = Mathf::Clamp(value, 0.0f, 1.0f);
    // One value staggers three groups: at 0.6 the counters are at 0.6, the double button at 0.15
    // and the continue button at 0.1. The counters are full at 1, the double button at 1.45 and
    // the continue button at 1.5, and the clamps hold each there.
    float doubleButton = Mathf::Clamp(value - 0.45f, 0.0f, 1.0f);
    float continueButton = Mathf::Clamp(value - 0.5f, 0.0f, 1.0f);
    ScaleFlat(SkullsTransform, counters, counters);
    ScaleFlat(CoinsTransform, counters, counters);
    ScaleFlat(DoubleButton, doubleButton, doubleButton);
    ScaleFlat(ContinueButton, continueButton, continueButton);
}

void UI_WinPanelAnimation::ScalingClearWinTween(float value) {
    // The badge and the slider take the same value, so they grow in step.
    ScaleFlat(ClearWin, value, value);
    ScaleFlat(ModeSlider, value, value);
}

void UI_WinPanelAnimation::AnimateHalf_1() {
    // The fade is linear, while the two scaling beats keep EntranceBeat's default easing.
    EntranceBeat(this, "FadingTween", 1.0f, FadingTime, FadingDelay, Ease::Linear);
    EntranceBeat(this, "ScalingTween", 1.0f, ScalingLabelTime, ScalingLabelDelay);
    EntranceBeat(this, "ScalingClearWinTween", 1.0f, ScalingClearWinTime, ScalingClearWinDelay);
}

void UI_WinPanelAnimation::AnimateHalf_2() {
    // Runs to 1.5 to make up for the late buttons: ending at 1 would leave the double button at
    // 0.55 and the continue button at 0.5.
    EntranceBeat(this, "ScalingButtonsTween", 1.5f, ScalingButtonsTime, ScalingButtonsDelay);
}

void UI_WinPanelAnimation::AnimateIN() {
    // Neither half waits for the other here, so their order on screen comes from the delay fields
    // alone.
    AnimateHalf_1();
    AnimateHalf_2();
}

void UI_WinPanelAnimation::Reflect(TypeBuilder<UI_WinPanelAnimation>& b) {
    using A = UI_WinPanelAnimation;
    b.Field("ShadowPanel", &A::ShadowPanel)
        .Field("WinLabel", &A::WinLabel)
        .Field("LevelLabel", &A::LevelLabel)
        .Field("ClearWin", &A::ClearWin)
        .Field("ModeSlider", &A::ModeSlider)
        .Field("CoinsTransform", &A::CoinsTransform)
        .Field("SkullsTransform", &A::SkullsTransform)
        .Field("DoubleButton", &A::DoubleButton)
        .Field("ContinueButton", &A::ContinueButton)
        .Field("FadingTime", &A::FadingTime)
        .Field("FadingDelay", &A::FadingDelay)
        .Field("ScalingLabelTime", &A::ScalingLabelTime)
        .Field("ScalingLabelDelay", &A::ScalingLabelDelay)
        .Field("ScalingButtonsTime", &A::ScalingButtonsTime)
        .Field("ScalingButtonsDelay", &A::ScalingButtonsDelay)
        .Field("ScalingClearWinTime", &A::ScalingClearWinTime)
        .Field("ScalingClearWinDelay", &A::ScalingClearWinDelay);
    b.Method("FadingTween", &A::FadingTween)
        .Method("ScalingTween", &A::ScalingTween)
        .Method("ScalingButtonsTween", &A::ScalingButtonsTween)
        .Method("ScalingClearWinTween", &A::ScalingClearWinTween)
        .Method("AnimateHalf_1", &A::AnimateHalf_1)
        .Method("AnimateHalf_2", &A::AnimateHalf_2)
        .Method("AnimateIN", &A::AnimateIN);
}
