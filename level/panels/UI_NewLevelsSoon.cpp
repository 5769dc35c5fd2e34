/*
 * Fades the panel in on Start, with its button popping up a little later, and handles the way back
 * to the menu. Leaving takes one of two paths: inside MainMenu the panel fades out and destroys
 * its own object, elsewhere MainMenu is loaded. The tweens call the setters and DestroyPanel by
 * name, so these have to stay registered in Reflect.
 */
#include "level/panels/UI_NewLevelsSoon.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/LoadingCanvasController.h"

void UI_NewLevelsSoon::Start() {
    SetPanelAlpha(0);
    // The button's tween waits 0.4 s, so without this the button would keep its authored size
    // until then.
    SetButtonScale(0);
    AnimateIN();
}

void UI_NewLevelsSoon::AnimateIN() {
    // Of the two tweens only this one's id is kept, because it writes the same alpha as the
    // fade-out.
    fadeIn_ = Tween::Value(this, 0.0f, 1.0f, 0.6f)
                  .SetEase(Ease::InSine)
                  .SetOnUpdate(this, "SetPanelAlpha")
                  .id();
    // Runs from 0.4 s to 0.8 s, so it ends 0.2 s after the fade. OutBack carries the scale briefly
    // past 1 before it settles.
    Tween::Value(this, 0.0f, 1.0f, 0.4f)
        .SetDelay(0.4f)
        .SetEase(Ease::OutBack)
        .SetOnUpdate(this, "SetButtonScale");
}

void UI_NewLevelsSoon::AnimateOUT() {
    // A fade-in still under way would fight the fade-out for the alpha.
    Tween::Cancel(fadeIn_);
    Tween::Value(this, 1.0f, 0.0f, 0.45f)
        .SetEase(Ease::InSine)
        .SetOnUpdate(this, "SetPanelAlpha")
        .SetOnComplete(this, "DestroyPanel");
}

void UI_NewLevelsSoon::OnMenuButtonPressed() {
    // Disabled ahead of both paths, so a second press during the 0.45 s fade or the scene load
    // starts nothing again.
    if (MenuButton) MenuButton->SetInteractable(false);
    if (SceneManager::GetActiveScene().name == "MainMenu") {
        AnimateOUT();
    } else {
        LoadingCanvasController::LoadScene("MainMenu");
    }
}

void UI_NewLevelsSoon::DestroyPanel() {
    Object::Destroy(gameObject());
}

void UI_NewLevelsSoon::SetPanelAlpha(float alpha) {
    if (mainPanel) mainPanel->SetAlpha(alpha);
}

void UI_NewLevelsSoon::SetButtonScale(float scale) {
    if (MenuButton) MenuButton->transform()->SetLocalScale({scale, scale, scale});
}

void UI_NewLevelsSoon::Reflect(TypeBuilder<UI_NewLevelsSoon>& b) {
    b.Field("MenuButton", &UI_NewLevelsSoon::MenuButton)
        .Field("mainPanel", &UI_NewLevelsSoon::mainPanel);
    b.Method("AnimateIN", &UI_NewLevelsSoon::AnimateIN)
        .Method("AnimateOUT", &UI_NewLevelsSoon::AnimateOUT)
        .Method("OnMenuButtonPressed", &UI_NewLevelsSoon::OnMenuButtonPressed)
        .Method("DestroyPanel", &UI_NewLevelsSoon::DestroyPanel)
        .Method("SetPanelAlpha", &UI_NewLevelsSoon::SetPanelAlpha)
        .Method("SetButtonScale", &UI_NewLevelsSoon::SetButtonScale);
}
