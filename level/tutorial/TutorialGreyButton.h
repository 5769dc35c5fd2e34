#pragma once
#include <vector>

#include "engine/core/Core.h"

class TutorialGreyOut;

// Drives the scene's grey-out overlay from a button or an event in the content; does nothing
// in a scene without one.
class TutorialGreyButton : public MonoBehaviour {
public:
    Ref<TutorialGreyOut> tutorialGreyOut;
    std::vector<Ref<GameObject>> visibleGameObjects;

    void Start() override;
    void GreyOutObjects();
    void RevertGreyOut();

    static void Reflect(TypeBuilder<TutorialGreyButton>& b);
};
