#pragma once
#include <string>

#include "engine/core/Core.h"

class Animator;
class LevelCompletedEvents;

// The win panel's animator states: the button animation plays when the panel's animation says.
class LevelCompletedAnimations : public MonoBehaviour {
public:
    std::string buttonSpawnAnim;
    std::string panelSpawnAnim;
    Ref<Animator> buttonAnimator;
    Ref<Animator> panelAnimator;
    Ref<LevelCompletedEvents> animationsEvents;

    void Start() override;
    void OnButtonAnim();
    void OnProgressBarStart();

    static void Reflect(TypeBuilder<LevelCompletedAnimations>& b);
};
