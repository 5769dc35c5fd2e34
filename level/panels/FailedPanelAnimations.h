#pragma once
#include <string>

#include "engine/core/Core.h"

class Animator;
class FailedPanelEvents;

// The lose panel's animator states: the buttons wait hidden, tilted and shrunk until the
// panel's entrance ends, then spring in.
class FailedPanelAnimations : public MonoBehaviour {
public:
    std::string buttonSpawnAnim;
    std::string panelSpawnAnim;
    Ref<Animator> buttonAnimator;
    Ref<Animator> panelAnimator;
    Ref<FailedPanelEvents> animationsEvents;

    void Start() override;
    void OnPanelSpawnEnd();
    void SpawnPanelAnim();

    static void Reflect(TypeBuilder<FailedPanelAnimations>& b);
};
