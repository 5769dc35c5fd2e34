/*
 * Turns pointer events into a stick value of length 0 to 1 and moves the handle to match. A press
 * or a held drag goes through Follow, which writes the value; pointer-up and disabling both go
 * through Release, which clears it.
 */
#include "platform/joystick/OnScreenJoystick.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void OnScreenJoystick::Awake() {
    if (!background) background = GetComponent<RectTransform>();
}

// A stick disabled in mid-press would otherwise keep reporting its last direction.
void OnScreenJoystick::OnDisable() {
    Release();
}

void OnScreenJoystick::OnPointerDown(PointerEventData& eventData) {
    held_ = true;
    Follow(eventData.position);
}

void OnScreenJoystick::OnDrag(PointerEventData& eventData) {
    // Drags that arrive after a release, such as one forced by disabling, must not move the stick
    // again.
    if (held_) Follow(eventData.position);
}

void OnScreenJoystick::OnPointerUp(PointerEventData&) {
    Release();
}

// The stick answers from the first pixel of a drag.
void OnScreenJoystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void OnScreenJoystick::Follow(Vector2 screen) {
    if (!background) return;
    Rect area = background->rect();
    float radius = 0.5f * std::min(area.width, area.height);
    if (radius <= 0) return;
    Vector3 local = background->transform()->InverseTransformPoint({screen.x, screen.y, 0});
    // Subtracting the rectangle's centre keeps the result right when the pivot lies elsewhere. In
    // a 200 by 100 area the radius is 50, so a finger 100 units right of centre gives (2, 0), cut
    // to (1, 0) below.
    Vector2 offset = (Vector2{local.x, local.y} - area.center()) / radius;
    float length = offset.magnitude();
    // The value is not rescaled past the dead zone: with deadZone 0.2, length 0.19 gives zero and
    // 0.2 stays 0.2.
    if (length < deadZone) {
        offset = {};
    } else if (length > 1) {
        offset = offset / length;
    }
    input_ = offset;
    if (handle) handle->SetAnchoredPosition(offset * radius * handleRange);
}

void OnScreenJoystick::Release() {
    held_ = false;
    input_ = {};
    if (handle) handle->SetAnchoredPosition({});
}

void OnScreenJoystick::Reflect(TypeBuilder<OnScreenJoystick>& b) {
    b.Field("background", &OnScreenJoystick::background)
        .Field("handle", &OnScreenJoystick::handle)
        .Field("handleRange", &OnScreenJoystick::handleRange)
        .Field("deadZone", &OnScreenJoystick::deadZone);
}
