#pragma once
#include "engine/core/Core.h"

class Button;

// The level scene's popup that tells the player the game needs a network connection. The
// aiming inputs open it instead of starting an aim while the device is offline.
class UI_NoInternetPanel : public MonoBehaviour {
public:
    Ref<GameObject> panel;  // the window; the content gives it a scale of zero
    Ref<Button> btn;        // closes the popup; off while it is closed

    void Awake() override;
    // Grows the window to full size; opening an open popup runs the tween again.
    void ShowPanel();
    void ClosePanel();

    static void Reflect(TypeBuilder<UI_NoInternetPanel>& b);

private:
    void ScaleTo(float scale);
};
