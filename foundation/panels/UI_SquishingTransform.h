#pragma once
#include "engine/anim/Ease.h"
#include "engine/core/Core.h"

// A periodic squash of an element, to draw the eye to a call to action.
class UI_SquishingTransform : public MonoBehaviour {
public:
    Ref<Transform> targetTransform;
    Vector3 startingScale{1, 1, 1};
    float squishStrength = 0.2f;
    float squishingTime = 0.4f;
    float squishingStartDelay = 1;
    float squishingIntersectionDelay = 1;
    Ease squishEase = Ease::OutBack;

    void Start() override;
    // The tween's update target: v widens the target by v and flattens it by v.
    void SetSquish(float value);

    static void Reflect(TypeBuilder<UI_SquishingTransform>& b);

private:
    Routine SquishLoop();
    void Squash();
};
