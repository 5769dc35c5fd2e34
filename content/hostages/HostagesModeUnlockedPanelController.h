#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Delegate.h"

class Image;

// The panel that announces the hostage mode: its background fades in and its card rises from
// below. Whoever opens it gives the two button callbacks; the content's events take it away.
class HostagesModeUnlockedPanelController : public MonoBehaviour {
public:
    Ref<Image> backgroundImage;
    Ref<Transform> tutorialPanel;
    Delegate<> OnSaveHostagesButtonPressedAction;
    Delegate<> OnCloseButtonPressedAction;

    void Awake() override;

    void OnSaveHostagesButtonPressed();
    void OnCloseButtonPressed();
    void FadeOutBackground();
    void DisappearPanel();
    void DestroyPanel();

    static void Reflect(TypeBuilder<HostagesModeUnlockedPanelController>& b);

private:
    void SetBackgroundAlpha(float alpha);
    void SetPanelY(float y);
};
