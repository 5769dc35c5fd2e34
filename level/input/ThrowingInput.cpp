/*
 * Turns a drag into an aim vector that grows and turns with the finger's movement, not with its
 * position. A press sets the starting aim and both remembered positions; each held frame adds the
 * movement since the last one, and the release sends the aim as it stands. Subscribing to the
 * input switch follows enabling and disabling, while the listeners are gathered once in Awake.
 */
#include "level/input/ThrowingInput.h"

#include "engine/data/Reflect.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameActions.h"
#include "level/input/AimInputSupport.h"

void ThrowingInput::Awake() {
    mainCamera = Camera::main();
    AimInputSupport::GatherListeners(*gameObject(), aimListener);
}

void ThrowingInput::OnEnable() {
    GameActions::OnInputEnableChanged.Register(this, &ThrowingInput::OnInputEnableChanged);
}

void ThrowingInput::OnDisable() {
    GameActions::OnInputEnableChanged.Unregister(this, &ThrowingInput::OnInputEnableChanged);
}

void ThrowingInput::OnInputEnableChanged(bool state) {
    inputEnable = state;
    if (!state) isPressed = false;
}

Vector2 ThrowingInput::StartingAim(Vector2 pointer) const {
    float side = pointer.x - transform()->position().x >= 0 ? 1.0f : -1.0f;
    // Equal parts make a 45 degree diagonal, and normalizing drops the 0.01: with inputSize.x 2
    // the aim is about (1.41, 1.41), or (-1.41, 1.41) for a touch left of the object.
    return Vector2{side * 0.01f, 0.01f}.normalized() * inputSize.x;
}

void ThrowingInput::Update() {
    if (!inputEnable) return;
    if (AimInputSupport::PressedOutsideUi()) {
        if (AimInputSupport::RefuseOffline()) return;
        Vector2 p = AimInputSupport::PointerWorldPosition(mainCamera.get());
        aimDirection = StartingAim(p);
        lastFramePosition = p;
        // Stays fixed for the whole drag as the anchor AimPosition reports, while
        // lastFramePosition moves along.
        pressPosition = p;
        isPressed = true;
        aimListener.OnAimBegin({aimDirection.x, aimDirection.y, 0});
    } else if (isPressed) {
        if (Input::GetMouseButton(0)) {
            Vector2 p = AimInputSupport::PointerWorldPosition(mainCamera.get());
            // With inputModifier 2, a move of (0.5, 0) adds (1, 0). The clamped aim is what gets
            // stored, so dragging beyond the limit builds up no excess and moving back shortens
            // the aim at once.
            aimDirection = Vector2::ClampMagnitude(
                aimDirection + (p - lastFramePosition) * inputModifier, inputSize.y);
            lastFramePosition = p;
            aimListener.OnAimUpdate({aimDirection.x, aimDirection.y, 0});
        } else if (Input::GetMouseButtonUp(0)) {
            // Sends the aim of the last held frame; movement in the release frame is not added.
            aimListener.OnAimEnd({aimDirection.x, aimDirection.y, 0});
            isPressed = false;
        }
    }
}

Vector3 ThrowingInput::AimPosition() const {
    return {pressPosition.x, pressPosition.y, 0};
}

void ThrowingInput::Register(IAimListener* listener) {
    aimListener.Add(listener);
}

void ThrowingInput::Unregister(IAimListener* listener) {
    aimListener.Remove(listener);
}

void ThrowingInput::Reflect(TypeBuilder<ThrowingInput>& b) {
    b.Field("inputSize", &ThrowingInput::inputSize)
        .Field("inputModifier", &ThrowingInput::inputModifier)
        .Method("OnInputEnableChanged", &ThrowingInput::OnInputEnableChanged);
}
