/*
 * Runs the panel's entrance and exit as tweens that call its own setters by name, and passes the
 * two button presses on to delegates. Awake starts the entrance. The exit is two separate calls,
 * one for the background and one for the card, and only the card's exit destroys the object when
 * it ends.
 */
#include "content/hostages/HostagesModeUnlockedPanelController.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kBackgroundAlpha = 0.8f;
constexpr float kPanelOffscreen = 2000;
}  // namespace

void HostagesModeUnlockedPanelController::Awake() {
    // Set at once, so the background does not show at its authored alpha before the tween's first
    // update.
    SetBackgroundAlpha(0);
    Tween::Value(this, 0.0f, kBackgroundAlpha, 0.3f)
        .SetEase(Ease::OutExpo)
        .SetOnUpdate(this, "SetBackgroundAlpha");
    // The card waits 2000 below its resting place at y = 0. OutBack carries it a little past 0
    // before it settles.
    SetPanelY(-kPanelOffscreen);
    Tween::Value(this, -kPanelOffscreen, 0.0f, 0.4f)
        .SetEase(Ease::OutBack)
        .SetOnUpdate(this, "SetPanelY");
}

void HostagesModeUnlockedPanelController::SetBackgroundAlpha(float alpha) {
    if (!backgroundImage) return;
    // Only the alpha is replaced; the authored tint is kept.
    Color c = backgroundImage->color();
    c.a = alpha;
    backgroundImage->SetColor(c);
}

void HostagesModeUnlockedPanelController::SetPanelY(float y) {
    if (!tutorialPanel) return;
    // A UI element's place is its anchored position: its transform follows the layout.
    if (auto* rect = tutorialPanel->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        return;
    }
    Vector3 p = tutorialPanel->localPosition();
    tutorialPanel->SetLocalPosition({p.x, y, p.z});
}

void HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressed() {
    OnSaveHostagesButtonPressedAction.Invoke();
}

void HostagesModeUnlockedPanelController::OnCloseButtonPressed() {
    OnCloseButtonPressedAction.Invoke();
}

// Starts from 0.8, the alpha the entrance ends on, so it expects the fade-in to be over.
void HostagesModeUnlockedPanelController::FadeOutBackground() {
    Tween::Value(this, kBackgroundAlpha, 0.0f, 0.3f)
        .SetEase(Ease::OutExpo)
        .SetOnUpdate(this, "SetBackgroundAlpha");
}

// The card leaves upwards, from 0 to +2000, and DestroyPanel runs once it is there. The background
// fade also takes 0.3 s, so it has to start together with this call to be seen in full.
void HostagesModeUnlockedPanelController::DisappearPanel() {
    Tween::Value(this, 0.0f, kPanelOffscreen, 0.3f)
        .SetEase(Ease::InQuint)
        .SetOnUpdate(this, "SetPanelY")
        .SetOnComplete(this, "DestroyPanel");
}

void HostagesModeUnlockedPanelController::DestroyPanel() {
    Object::Destroy(gameObject());
}

void HostagesModeUnlockedPanelController::Reflect(
    TypeBuilder<HostagesModeUnlockedPanelController>& b) {
    b.Field("backgroundImage", &HostagesModeUnlockedPanelController::backgroundImage)
        .Field("tutorialPanel", &HostagesModeUnlockedPanelController::tutorialPanel);
    // The tweens refer to the setters and DestroyPanel by these strings, so a rename must change
    // both places.
    b.Method("OnSaveHostagesButtonPressed",
             &HostagesModeUnlockedPanelController::OnSaveHostagesButtonPressed)
        .Method("OnCloseButtonPressed", &HostagesModeUnlockedPanelController::OnCloseButtonPressed)
        .Method("FadeOutBackground", &HostagesModeUnlockedPanelController::FadeOutBackground)
        .Method("DisappearPanel", &HostagesModeUnlockedPanelController::DisappearPanel)
        .Method("DestroyPanel", &HostagesModeUnlockedPanelController::DestroyPanel)
        .Method("SetBackgroundAlpha", &HostagesModeUnlockedPanelController::SetBackgroundAlpha)
        .Method("SetPanelY", &HostagesModeUnlockedPanelController::SetPanelY);
}
