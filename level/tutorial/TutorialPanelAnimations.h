#pragma once
#include <string>

#include "engine/core/Core.h"

class Animator;
class TutorialPanelEvents;

// A tutorial panel's animator states: the entrance, then the OK button popping in, then the
// exit, after which the panel removes itself. Sits on the panel's root object, which the level
// controller watches.
class TutorialPanelAnimations : public MonoBehaviour {
public:
    std::string spawnAnim;
    std::string despawnAnim;
    std::string buttonAnim;
    Ref<Animator> panelAnimator;
    Ref<Animator> buttonAnimator;
    Ref<TutorialPanelEvents> tutorialEvents;

    void Start() override;
    void SpawnPanel();
    void OnPanelSpawnEnd();
    void DeSpawnPanel();
    void OnPanelDespawnEnd();

    static void Reflect(TypeBuilder<TutorialPanelAnimations>& b);
};
