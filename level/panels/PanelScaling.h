#pragma once
#include "engine/ui/RectTransform.h"

// The panels' entrance tweens scale flat UI elements, z always 0.
inline void ScaleFlat(RectTransform* rect, float x, float y) {
    if (rect) rect->transform()->SetLocalScale({x, y, 0});
}
