#include "foundation/framework/MotoroEngineExtensions.h"

Vector2 MotoroEngineExtensions::ClampMagnitude(Vector2 v, Vector2 minMax) {
    float length = v.magnitude();
    if (length >= minMax.x && length <= minMax.y) return v;
    return v.normalized() * (length < minMax.x ? minMax.x : minMax.y);
}

bool MotoroEngineExtensions::Contains(LayerMask mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    uint32_t bits = static_cast<uint32_t>(mask.value);
    return (bits | (1u << layer)) == bits;
}
