#pragma once
#include "engine/core/Core.h"

// The hero's animations as the hit-point hero drives them; each hero with a picture of its own
// implements them.
class PlayerAnimations : public MonoBehaviour {
public:
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayDieAnimation() = 0;
    virtual void PlayHitAnimation() = 0;
};
