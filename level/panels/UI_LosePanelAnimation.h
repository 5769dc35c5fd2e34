#pragma once
#include <string>

#include "engine/core/Core.h"

class CanvasGroup;
class RectTransform;

// The lose panel's entrance: the shadow fades in, the labels, buttons and hero picture grow in,
// and once the picture is in the hero falls.
class UI_LosePanelAnimation : public MonoBehaviour {
public:
    // The hero's animation once its picture is in.
    std::string LoseAnimationName;
    Ref<CanvasGroup> ShadowPanel;
    Ref<RectTransform> LoseLabel;
    Ref<RectTransform> LevelLabel;
    Ref<RectTransform> PlayerRenderer;
    Ref<RectTransform> SkipButton;
    Ref<RectTransform> RestartButton;
    float FadingTime = 0;
    float FadingDelay = 0;
    float ScalingLabelTime = 0;
    float ScalingLabelDelay = 0;
    float ScalingButtonsTime = 0;
    float ScalingButtonsDelay = 0;
    float ScalingRendererTime = 0;
    float ScalingRendererDelay = 0;

    // Everything animated starts at 0.
    void Awake() override;

    void FadingTween(float value);
    void ScalingTween(float value);
    // The skip button is full size at 1, the restart button at the tween's end, 1.2.
    void ScalingButtonsTween(float value);
    void ScalingRendererTween(float value);
    // Called from the content, for example by an animation event.
    void AnimateIN();
    void AnimateFall();

    static void Reflect(TypeBuilder<UI_LosePanelAnimation>& b);
};
