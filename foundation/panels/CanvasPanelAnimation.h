#pragma once
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/framework/Subject.h"

// Fades, slides and scales a whole panel by one progress value: 0 hidden, 1 shown.
class CanvasPanelAnimation : public MonoBehaviour {
public:
    Observable::Subject<> OnPanelHide;
    Observable::Subject<> OnPanelShow;

    float animationProgress = 0;
    Ref<RectTransform> content;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<CanvasGroup>> childsGroups;
    Ref<Canvas> canvas;
    Vector2 visibleAnchoredPosition;
    Vector2 hidedAnchoredPosition;
    Ease fadeInEaseType = Ease::Linear;
    Ease fadeOutEaseType = Ease::Linear;
    bool visibleOnStart = false;
    bool showOnStart = false;
    bool destroyOnHide = false;
    float animationTime = 0.35f;
    float delay = 0.1f;
    float alphaAnimationScale = 1;
    float minimalAnimationScale = 0.7f;
    float maximalAnimationScale = 1;
    bool ignoreTimeScale = false;

    void Awake() override;
    void Start() override;

    // The tween's update target.
    void SetAnimationProgress(float progress);
    void FadeIn();
    // Raises OnPanelHide when done, then removes the panel when destroyOnHide is set.
    void FadeOut();

    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool Visible() const { return animationProgress > 0; }

    static void Reflect(TypeBuilder<CanvasPanelAnimation>& b);

private:
    void AnimateTo(float target, Ease ease, bool hiding);
    void OnFadeOutComplete();
};
