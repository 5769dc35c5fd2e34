/*
 * Drives a panel's alpha, position, scale and canvas from one progress value, all applied in
 * SetAnimationProgress. Awake collects the parts and applies the first state; FadeIn and FadeOut
 * then tween from the current progress, so turning round midway doesn't jump. The tween names
 * SetAnimationProgress by a string, so a rename has to be made there and in Reflect too.
 */
#include "foundation/panels/CanvasPanelAnimation.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"

void CanvasPanelAnimation::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    childsGroups.clear();
    for (CanvasGroup* group : GetComponentsInChildren<CanvasGroup>(true))
        childsGroups.push_back(group);
    canvas = GetComponent<Canvas>();
    // Uses the same setter as the tween, so a panel visible from the start raises OnPanelShow
    // already here, during Awake.
    SetAnimationProgress(visibleOnStart ? 1.0f : 0.0f);
}

void CanvasPanelAnimation::Start() {
    if (showOnStart) FadeIn();
}

void CanvasPanelAnimation::SetAnimationProgress(float progress) {
    animationProgress = progress;
    // A scale above 1 makes the panel opaque before the movement ends: with 2, progress 0.5
    // already gives alpha 1.
    float alpha = Mathf::Clamp(alphaAnimationScale * progress, 0.0f, 1.0f);
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
        // Input is switched on at exactly 1; values on the way, and those above 1 from an
        // overshooting ease, switch it off.
        canvasGroup->SetInteractable(progress == 1.0f);
    }
    if (content) {
        content->SetAnchoredPosition(hidedAnchoredPosition +
                                     (visibleAnchoredPosition - hidedAnchoredPosition) * progress);
        // With the defaults 0.7 and 1, progress 0.5 gives a scale of 0.85.
        float scale =
            (maximalAnimationScale - minimalAnimationScale) * progress + minimalAnimationScale;
        content->transform()->SetLocalScale({scale, scale, scale});
    }
    // At progress 0 the canvas is switched off, unless the panel is to be destroyed on hiding;
    // then it stays enabled throughout.
    if (canvas) canvas->SetEnabled(progress > 0 || destroyOnHide);
    for (const Ref<CanvasGroup>& group : childsGroups) {
        if (group) group->SetAlpha(alpha);
    }
    // Raised on each call with 1, so applying the finished state again raises it again.
    if (progress == 1.0f) OnPanelShow.Rise();
}

void CanvasPanelAnimation::FadeIn() {
    AnimateTo(1, fadeInEaseType, false);
}

void CanvasPanelAnimation::FadeOut() {
    AnimateTo(0, fadeOutEaseType, true);
}

void CanvasPanelAnimation::AnimateTo(float target, Ease ease, bool hiding) {
    // Cancelling also drops the old tween's completion: a FadeIn during a FadeOut keeps
    // OnPanelHide from being raised and the panel from being destroyed.
    Tween::CancelAll(gameObject());
    Tween& tween = Tween::Value(this, animationProgress, target, animationTime)
                       .SetDelay(delay)
                       .SetEase(ease)
                       .SetUseRealTime(ignoreTimeScale)
                       .SetOnUpdate(this, "SetAnimationProgress");
    if (hiding) tween.SetOnComplete([this] { OnFadeOutComplete(); });
}

void CanvasPanelAnimation::OnFadeOutComplete() {
    // Subscribers are told before the destruction is requested.
    OnPanelHide.Rise();
    if (destroyOnHide) Object::Destroy(gameObject());
}

bool CanvasPanelAnimation::Interactable() const {
    return canvasGroup && canvasGroup->interactable();
}

void CanvasPanelAnimation::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->SetInteractable(interactable);
}

void CanvasPanelAnimation::Reflect(TypeBuilder<CanvasPanelAnimation>& b) {
    using C = CanvasPanelAnimation;
    b.Field("animationProgress", &C::animationProgress)
        .Field("content", &C::content)
        .Field("visibleAnchoredPosition", &C::visibleAnchoredPosition)
        .Field("hidedAnchoredPosition", &C::hidedAnchoredPosition)
        .Field("fadeInEaseType", &C::fadeInEaseType)
        .Field("fadeOutEaseType", &C::fadeOutEaseType)
        .Field("visibleOnStart", &C::visibleOnStart)
        .Field("showOnStart", &C::showOnStart)
        .Field("destroyOnHide", &C::destroyOnHide)
        .Field("animationTime", &C::animationTime)
        .Field("delay", &C::delay)
        .Field("alphaAnimationScale", &C::alphaAnimationScale)
        .Field("minimalAnimationScale", &C::minimalAnimationScale)
        .Field("maximalAnimationScale", &C::maximalAnimationScale)
        .Field("ignoreTimeScale", &C::ignoreTimeScale);
    b.Method("SetAnimationProgress", &C::SetAnimationProgress)
        .Method("FadeIn", &C::FadeIn)
        .Method("FadeOut", &C::FadeOut)
        .Method("SetInteractable", &C::SetInteractable);
}
