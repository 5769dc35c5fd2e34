/*
 * Runs an endless coroutine that starts a squash, waits for it and a pause, then starts the next.
 * Each squash is two tweens in a row, both driving SetSquish, which offsets the target from the
 * scale captured in Start.
 */
#include "foundation/panels/UI_SquishingTransform.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"

void UI_SquishingTransform::Start() {
    if (!targetTransform) {
        Log::Error("UI_SquishingTransform on '" + gameObject()->name() + "' has no target.");
        return;
    }
    // Captured before the loop starts, since SetSquish works from this scale; a value set earlier
    // is overwritten.
    startingScale = targetTransform->localScale();
    StartCoroutine(SquishLoop());
}

Routine UI_SquishingTransform::SquishLoop() {
    co_await WaitForSeconds{squishingStartDelay};
    for (;;) {
        Squash();
        // The tweens run on their own, so the wait covers the squash as well as the pause: 0.4 + 1
        // = 1.4 seconds from one start to the next by default.
        co_await WaitForSeconds{squishingTime + squishingIntersectionDelay};
    }
}

void UI_SquishingTransform::Squash() {
    float half = squishingTime / 2;
    Tween::Value(this, 0.0f, squishStrength, half)
        .SetEase(squishEase)
        .SetOnUpdate(this, "SetSquish")
        .SetOnComplete([this, half] {
            // The way back starts only when the way out has completed, so the two never drive the
            // scale together.
            Tween::Value(this, squishStrength, 0.0f, half)
                .SetEase(squishEase)
                .SetOnUpdate(this, "SetSquish");
        });
}

void UI_SquishingTransform::SetSquish(float value) {
    if (!targetTransform) return;
    // Depth is read live and passed through. With a starting scale of (1, 1) and a value of 0.2,
    // the target becomes 1.2 wide and 0.8 high.
    float z = targetTransform->localScale().z;
    targetTransform->SetLocalScale({startingScale.x + value, startingScale.y - value, z});
}

void UI_SquishingTransform::Reflect(TypeBuilder<UI_SquishingTransform>& b) {
    using S = UI_SquishingTransform;
    b.Field("targetTransform", &S::targetTransform)
        .Field("startingScale", &S::startingScale)
        .Field("squishStrength", &S::squishStrength)
        .Field("squishingTime", &S::squishingTime)
        .Field("squishingStartDelay", &S::squishingStartDelay)
        .Field("squishingIntersectionDelay", &S::squishingIntersectionDelay)
        .Field("squishEase", &S::squishEase);
    b.Method("SetSquish", &S::SetSquish);
}
