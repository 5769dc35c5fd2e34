#pragma once
#include "engine/core/Core.h"

class CanvasGroup;
class RectTransform;

// The win panel's entrance in two halves: shadow, labels and the world-clear badge first, then
// the buttons. The content calls the halves, for example from animation events.
class UI_WinPanelAnimation : public MonoBehaviour {
public:
    Ref<CanvasGroup> ShadowPanel;
    Ref<RectTransform> WinLabel;
    Ref<RectTransform> LevelLabel;
    Ref<RectTransform> ClearWin;
    Ref<RectTransform> ModeSlider;
    Ref<RectTransform> CoinsTransform;
    Ref<RectTransform> SkullsTransform;
    Ref<RectTransform> DoubleButton;
    Ref<RectTransform> ContinueButton;
    float FadingTime = 0;
    float FadingDelay = 0;
    float ScalingLabelTime = 0;
    float ScalingLabelDelay = 0;
    float ScalingButtonsTime = 0;
    float ScalingButtonsDelay = 0;
    float ScalingClearWinTime = 0;
    float ScalingClearWinDelay = 0;

    // Everything animated starts at 0.
    void Awake() override;

    void FadingTween(float value);
    void ScalingTween(float value);
    void ScalingButtonsTween(float value);
    void ScalingClearWinTween(float value);
    void AnimateHalf_1();
    void AnimateHalf_2();
    void AnimateIN();

    static void Reflect(TypeBuilder<UI_WinPanelAnimation>& b);
};
