#pragma once
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// A popup's entrance and exit: the backdrop fades, the panel slides in, its content grows to its
// authored height and the exit button pops last. The content binds the three operations.
class PopUpPanelAnimator : public MonoBehaviour {
public:
    static constexpr float DestroyDelay = 0.7f;

    Ref<RectTransform> exitButtonTransform;  // optional
    Ref<RectTransform> panelTransform;
    Ref<RectTransform> panelContentTransform;
    Ref<RectTransform> backgroundTransform;
    Ref<CanvasGroup> backgroundCanvasGroup;
    Ref<CanvasGroup> exitButtonCanvasGroup;
    Vector2 panelStartingPos;
    Vector2 panelFinishingPos;
    float panelContentStartingHeight = 0;
    float panelContentFinishingHeight = 0;

    void SetStartingValues();
    void AppearPopUp();
    // Removes the popup DestroyDelay seconds after the call.
    void DisappearPopUp();

    static void Reflect(TypeBuilder<PopUpPanelAnimator>& b);

private:
    void SetBackgroundAlpha(float alpha);
    void SetPanelPosition(Vector2 position);
    void SetContentHeight(float height);
    void SetExitButton(float value);
    float BackgroundAlpha() const;
};
