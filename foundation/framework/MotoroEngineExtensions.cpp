/*
 * Implements the vector, layer mask and UI pointer helpers.
 */
#include "foundation/framework/MotoroEngineExtensions.h"

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

Vector2 MotoroEngineExtensions::ClampMagnitude(Vector2 v, Vector2 minMax) {
    float length = v.magnitude();
    if (length >= minMax.x && length <= minMax.y) return v;
    // For example, (3, 4) has length 5; with bounds 1 to 2 it becomes (1.2, 1.6).
    return v.normalized() * (length < minMax.x ? minMax.x : minMax.y);
}

bool MotoroEngineExtensions::Contains(LayerMask mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    uint32_t bits = static_cast<uint32_t>(mask.value);
    // Adding a bit that is already set changes nothing: mask 5 contains layer 2 (5 | 4 = 5) but
    // not layer 1 (5 | 2 = 7).
    return (bits | (1u << layer)) == bits;
}

bool MotoroEngineExtensions::IsPointerOverUIObject() {
    EventSystem* events = EventSystem::current();
    if (!events) return false;
    PointerEventData at(events);
    at.position = Input::mousePosition();
    std::vector<RaycastResult> hits;
    events->RaycastAll(at, hits);
    return !hits.empty();
}
