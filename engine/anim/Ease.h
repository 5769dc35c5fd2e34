#pragma once

// The standard easing curves. Every curve maps 0 to 0 and 1 to 1; back and elastic curves
// overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = 31;

// The curve's value at t in [0, 1]; t outside gives the nearer end.
float Evaluate(Ease ease, float t);

// The enumerator's name without the type ("OutExpo"), as content writes it.
const char* EaseName(Ease ease);
