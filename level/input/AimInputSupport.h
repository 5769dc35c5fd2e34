#pragma once
#include "engine/core/MathTypes.h"

class Camera;
class GameObject;
class AimListenerCompact;

// What every aiming input does alike: where the pointer is in the world, which listeners an
// input starts with, and the check made when a press starts.
class AimInputSupport {
public:
    // The primary pointer's screen position through the camera (the main one when none is
    // given), x and y kept.
    static Vector2 PointerWorldPosition(Camera* camera);

    // The listeners on the input's own object, in their order there, followed by those that
    // registered before the input was set up.
    static void GatherListeners(GameObject& input, AimListenerCompact& listeners);

    // The primary pointer went down this frame, not over a UI element.
    static bool PressedOutsideUi();
    // Checked when a press would start an aim: offline, the level's no-internet popup opens (or,
    // without one, the refusal is logged) and the answer is true.
    static bool RefuseOffline();
};
