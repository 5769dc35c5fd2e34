#pragma once
#include "engine/core/Core.h"

class TutorialPanelAnimations;

// A tutorial panel: it comes in at its first frame and goes when its OK button is pressed.
class TutorialController : public MonoBehaviour {
public:
    Ref<TutorialPanelAnimations> tutorialPanelAnimations;

    void Start() override;
    void OnOkButtonPressed();

    static void Reflect(TypeBuilder<TutorialController>& b);
};
