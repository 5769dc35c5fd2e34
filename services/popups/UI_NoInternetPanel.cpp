/*
 * Opens and closes the popup by tweening its window's scale between 0 and 1. The button is
 * switched at once, before the tween runs, so it cannot be pressed again while the window shrinks.
 */
#include "services/popups/UI_NoInternetPanel.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"

namespace {
constexpr float kTweenTime = 0.5f;
}

void UI_NoInternetPanel::Awake() {
    // Matches the closed state the popup starts in.
    if (btn) btn->SetInteractable(false);
}

void UI_NoInternetPanel::ShowPanel() {
    if (btn) btn->SetInteractable(true);
    ScaleTo(1);
}

void UI_NoInternetPanel::ClosePanel() {
    if (btn) btn->SetInteractable(false);
    ScaleTo(0);
}

void UI_NoInternetPanel::ScaleTo(float scale) {
    // A missing window is logged, but the button has already been switched by then.
    if (!panel) {
        Log::Error("UI_NoInternetPanel on '" + gameObject()->name() + "' has no panel.");
        return;
    }
    // The last call wins: a close during the opening shrinks from the size reached.
    Tween::CancelAll(panel.get());
    Tween::Scale(panel.get(), {scale, scale, scale}, kTweenTime);
}

void UI_NoInternetPanel::Reflect(TypeBuilder<UI_NoInternetPanel>& b) {
    b.Field("panel", &UI_NoInternetPanel::panel)
        .Field("btn", &UI_NoInternetPanel::btn)
        .Method("ShowPanel", &UI_NoInternetPanel::ShowPanel)
        .Method("ClosePanel", &UI_NoInternetPanel::ClosePanel);
}
