/*
 * Plays a popup's entrance and exit as groups of overlapping tweens, each feeding one small
 * setter. SetStartingValues has to come first, while the popup still stands as laid out: it reads
 * the final height and position and then puts everything in the hidden state. AppearPopUp tweens
 * towards the stored values; DisappearPopUp goes back to the starting ones and destroys the
 * object. The setters skip parts that aren't set.
 */
#include "foundation/panels/PopUpPanelAnimator.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"

void PopUpPanelAnimator::SetStartingValues() {
    backgroundCanvasGroup =
        backgroundTransform ? backgroundTransform->GetComponent<CanvasGroup>() : nullptr;
    if (!backgroundCanvasGroup) Log::Error("PopUpPanelAnimator: the backdrop has no CanvasGroup.");
    if (exitButtonTransform)
        exitButtonCanvasGroup = exitButtonTransform->GetComponent<CanvasGroup>();
    if (backgroundCanvasGroup) backgroundCanvasGroup->SetAlpha(0);
    if (exitButtonCanvasGroup) exitButtonCanvasGroup->SetAlpha(0);
    if (panelContentTransform) {
        // The height must be read before it is collapsed. Calling this method again on a collapsed
        // popup would store the collapsed height as the final one.
        panelContentFinishingHeight = panelContentTransform->rect().height;
        panelContentStartingHeight = 0;
        SetContentHeight(0);
    }
    if (panelTransform) {
        // The same order holds here: the laid-out position becomes the target, replacing any value
        // panelFinishingPos had, before the panel moves to its start.
        panelFinishingPos = panelTransform->anchoredPosition();
        panelTransform->SetAnchoredPosition(panelStartingPos);
    }
}

void PopUpPanelAnimator::AppearPopUp() {
    Tween::Value(this, BackgroundAlpha(), 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetOnUpdate([this](float a) { SetBackgroundAlpha(a); });
    Tween::Value(this, panelStartingPos, panelFinishingPos, 0.3f)
        .SetEase(Ease::OutBack)
        .SetOnUpdate([this](Vector2 p) { SetPanelPosition(p); });
    // Runs from 0.15 s to 0.55 s, so the content is still growing after the panel's slide has
    // ended at 0.3 s.
    Tween::Value(this, panelContentStartingHeight, panelContentFinishingHeight, 0.4f)
        .SetDelay(0.15f)
        .SetEase(Ease::OutBack)
        .SetOnUpdate([this](float h) { SetContentHeight(h); });
    if (exitButtonTransform) {
        // Runs from 0.4 s to 0.7 s and so finishes last.
        Tween::Value(this, 0.0f, 1.0f, 0.3f)
            .SetDelay(0.4f)
            .SetEase(Ease::OutBack)
            .SetOnUpdate([this](float v) { SetExitButton(v); });
    }
}

void PopUpPanelAnimator::DisappearPopUp() {
    // This fade takes 0.7 s, the same as DestroyDelay; the slide, the height and the button end at
    // 0.5, 0.4 and 0.3 s. A longer tween needs a longer DestroyDelay, or the object goes before it
    // ends.
    Tween::Value(this, BackgroundAlpha(), 0.0f, 0.7f)
        .SetEase(Ease::Linear)
        .SetOnUpdate([this](float a) { SetBackgroundAlpha(a); });
    // The slide starts from the present position, as the height below does from the present
    // height. The stored final values are used only when the transform is missing, and then the
    // setter ignores them.
    Vector2 position = panelTransform ? panelTransform->anchoredPosition() : panelFinishingPos;
    Tween::Value(this, position, panelStartingPos, 0.3f)
        .SetDelay(0.2f)
        .SetOnUpdate([this](Vector2 p) { SetPanelPosition(p); });
    float height =
        panelContentTransform ? panelContentTransform->rect().height : panelContentFinishingHeight;
    Tween::Value(this, height, panelContentStartingHeight, 0.3f)
        .SetDelay(0.1f)
        .SetOnUpdate([this](float h) { SetContentHeight(h); });
    if (exitButtonTransform) {
        Tween::Value(this, 1.0f, 0.0f, 0.3f).SetOnUpdate([this](float v) { SetExitButton(v); });
    }
    Object::Destroy(gameObject(), DestroyDelay);
}

float PopUpPanelAnimator::BackgroundAlpha() const {
    return backgroundCanvasGroup ? backgroundCanvasGroup->alpha() : 0.0f;
}

void PopUpPanelAnimator::SetBackgroundAlpha(float alpha) {
    if (backgroundCanvasGroup) backgroundCanvasGroup->SetAlpha(alpha);
}

void PopUpPanelAnimator::SetPanelPosition(Vector2 position) {
    if (panelTransform) panelTransform->SetAnchoredPosition(position);
}

void PopUpPanelAnimator::SetContentHeight(float height) {
    if (panelContentTransform)
        panelContentTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void PopUpPanelAnimator::SetExitButton(float value) {
    // Alpha runs twice as fast as the scale: at 0.5 the button is opaque at half size. The clamp
    // keeps OutBack's overshoot, which takes the scale above 1 for a moment, out of the alpha.
    if (exitButtonCanvasGroup) exitButtonCanvasGroup->SetAlpha(Mathf::Clamp(2 * value, 0.0f, 1.0f));
    if (exitButtonTransform) exitButtonTransform->transform()->SetLocalScale({value, value, value});
}

void PopUpPanelAnimator::Reflect(TypeBuilder<PopUpPanelAnimator>& b) {
    using P = PopUpPanelAnimator;
    b.Field("exitButtonTransform", &P::exitButtonTransform)
        .Field("panelTransform", &P::panelTransform)
        .Field("panelContentTransform", &P::panelContentTransform)
        .Field("backgroundTransform", &P::backgroundTransform)
        .Field("panelStartingPos", &P::panelStartingPos)
        .Field("panelFinishingPos", &P::panelFinishingPos)
        .Field("panelContentStartingHeight", &P::panelContentStartingHeight)
        .Field("panelContentFinishingHeight", &P::panelContentFinishingHeight);
    b.Method("SetStartingValues", &P::SetStartingValues)
        .Method("AppearPopUp", &P::AppearPopUp)
        .Method("DisappearPopUp", &P::DisappearPopUp);
}
