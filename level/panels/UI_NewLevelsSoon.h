#pragma once
#include <cstdint>

#include "engine/core/Core.h"

class Button;
class CanvasGroup;

// "New levels soon": shown when an age has no level left; its button leads back to the menu.
class UI_NewLevelsSoon : public MonoBehaviour {
public:
    Ref<Button> MenuButton;
    Ref<CanvasGroup> mainPanel;

    void Start() override;

    void AnimateIN();
    void AnimateOUT();
    // In the menu the panel fades out and goes; elsewhere the menu is loaded.
    void OnMenuButtonPressed();
    void DestroyPanel();

    void SetPanelAlpha(float alpha);
    void SetButtonScale(float scale);

    static void Reflect(TypeBuilder<UI_NewLevelsSoon>& b);

private:
    uint64_t fadeIn_ = 0;
};
