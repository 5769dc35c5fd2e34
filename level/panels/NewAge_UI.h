#pragma once
#include "engine/core/Core.h"
#include "foundation/globals/GameMode.h"

class NewAgePanelAnimations;
class SkeletonAnimation;

// The panel that opens a new age: it shows the age's hero, and its button starts the age at its
// first level.
class NewAge_UI : public MonoBehaviour {
public:
    Ref<NewAgePanelAnimations> animations;
    Ref<SkeletonAnimation> caveManGraphic;
    Ref<SkeletonAnimation> knightGraphic;
    GameMode nextGameMode = GameMode::Non;

    // Keeps the age and shows only its hero; none for an age without one.
    void Init(GameMode nextGameMode);
    void OnNewAgePressed();

    static void Reflect(TypeBuilder<NewAge_UI>& b);
};
