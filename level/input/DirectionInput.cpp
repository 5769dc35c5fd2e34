/*
 * Turns the held pointer into a unit direction and sends it to the aim listeners. Awake collects
 * the listeners and subscribes to the input switch, which Update checks before anything else. A
 * press sends begin, later frames send updates, and the release sends end; inputDirection keeps
 * the latest value for the angle limit to fall back on.
 */
#include "level/input/DirectionInput.h"

#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "foundation/events/GameActions.h"
#include "level/input/AimInputSupport.h"

namespace {
// Float rounding must not let a touch exactly on the limit slip inside it.
constexpr double kLimitTolerance = 1e-4;

// Degrees between v and straight up, 0 to 180; 0 for a zero vector.
double AngleFromUp(Vector3 v) {
    // Sideways length ignores the sign, so left and right measure alike: (1, 1, 0) gives 45
    // degrees and (-1, 0, 0) gives 90.
    double side = std::sqrt(double(v.x) * v.x + double(v.z) * v.z);
    if (side == 0 && v.y == 0) return 0;
    return std::atan2(side, double(v.y)) * 180.0 / 3.14159265358979323846;
}
}  // namespace

void DirectionInput::Awake() {
    mainCamera = Camera::main();
    AimInputSupport::GatherListeners(*gameObject(), aimListener);
    GameActions::OnInputEnableChanged.Register(this, &DirectionInput::OnInputEnableChanged);
}

void DirectionInput::Start() {
    if (!aimOrigin)
        Log::Error("DirectionInput on '" + gameObject()->name() +
                   "' has no aimOrigin; aiming from its own position.");
}

void DirectionInput::OnDestroy() {
    // Pairs with the registration in Awake, so the event does not call a destroyed input.
    GameActions::OnInputEnableChanged.Unregister(this, &DirectionInput::OnInputEnableChanged);
}

void DirectionInput::OnInputEnableChanged(bool state) {
    inputEnabled = state;
}

Vector3 DirectionInput::OriginPosition() const {
    return aimOrigin ? aimOrigin->position() : transform()->position();
}

Vector3 DirectionInput::Direction() const {
    Vector2 p = AimInputSupport::PointerWorldPosition(mainCamera.get());
    Vector3 d = Vector3{p.x, p.y, 0} - OriginPosition();
    float length = d.magnitude();
    // A touch practically on the origin has no direction; it gives the zero vector rather than
    // dividing by almost nothing.
    Vector3 v = length > 1e-5f ? d / length : Vector3{};
    // With maxAngel 60, a direction at 59.99995 degrees already counts as on the limit, while 59.9
    // passes. The callers assign the result to inputDirection only afterwards, so this still
    // returns the previous one.
    if (useMaxAngel && AngleFromUp(v) + kLimitTolerance >= maxAngel) return inputDirection;
    return v;
}

void DirectionInput::Update() {
    if (!inputEnabled) return;
    // Runs before the press test, so the frame of a press sends only its begin, while the frame of
    // the release sends an update and then the end.
    if (isPressed) {
        inputDirection = Direction();
        aimListener.OnAimUpdate(inputDirection);
    }
    if (AimInputSupport::PressedOutsideUi()) {
        if (AimInputSupport::RefuseOffline()) return;
        inputDirection = Direction();
        aimListener.OnAimBegin(inputDirection);
        // Raised after the listeners have heard the begin, and only when something is attached.
        if (GameActions::OnInput) GameActions::OnInput();
        isPressed = true;
    } else if (isPressed && Input::GetMouseButtonUp(0)) {
        inputDirection = Direction();
        aimListener.OnAimEnd(inputDirection);
        isPressed = false;
    }
}

Vector3 DirectionInput::AimPosition() const {
    return OriginPosition();
}

void DirectionInput::Register(IAimListener* listener) {
    aimListener.Add(listener);
}

void DirectionInput::Unregister(IAimListener* listener) {
    aimListener.Remove(listener);
}

void DirectionInput::Reflect(TypeBuilder<DirectionInput>& b) {
    b.Field("aimOrigin", &DirectionInput::aimOrigin)
        .Field("useMaxAngel", &DirectionInput::useMaxAngel)
        .Field("maxAngel", &DirectionInput::maxAngel)
        .Method("OnInputEnableChanged", &DirectionInput::OnInputEnableChanged);
}
