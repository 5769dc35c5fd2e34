#pragma once
#include <string_view>

#include "engine/anim/Tween.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

// The panels' entrance tweens scale flat UI elements, z always 0.
inline void ScaleFlat(RectTransform* rect, float x, float y) {
    if (rect) rect->transform()->SetLocalScale({x, y, 0});
}

// One beat of a panel's entrance: after `delay`, the panel's `method` is told every value from 0
// to `to` over `time` seconds.
inline Tween& EntranceBeat(MonoBehaviour* panel, std::string_view method, float to, float time,
                           float delay, Ease ease = Ease::OutQuad) {
    return Tween::Value(panel, 0.0f, to, time)
        .SetDelay(delay)
        .SetEase(ease)
        .SetOnUpdate(panel, method);
}
