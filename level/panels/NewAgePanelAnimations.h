#pragma once
#include <string>

#include "engine/core/Core.h"

class Animator;
class NewAgeEvents;

// The new-age panel's animator states: its button waits hidden until the panel's entrance ends.
class NewAgePanelAnimations : public MonoBehaviour {
public:
    std::string buttonSpawnAnim;
    std::string panelSpawnAnim;
    Ref<Animator> buttonAnimator;
    Ref<Animator> panelAnimator;
    Ref<NewAgeEvents> animationsEvents;

    void Start() override;
    void OnPanelSpawnEnd();
    void SpawnPanelAnim();

    static void Reflect(TypeBuilder<NewAgePanelAnimations>& b);
};
