/*
 * Turns finger gestures into injected input events, each followed by one engine step, so
 * successive calls land in successive frames. World-point calls are converted through a camera
 * first and then share the screen-point path.
 */
#include "tests/support/PointerDriver.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

PointerDriver::PointerDriver(TestEngine& engine, Camera* camera)
    : engine_(engine), camera_(camera) {}

Vector2 PointerDriver::ToScreen(Vector2 world) const {
    Camera* camera = camera_ ? camera_ : Camera::main();
    // Without a camera the point passes through unchanged, so its world units are taken as pixels.
    if (!camera) return world;
    Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

void PointerDriver::PressScreen(Vector2 screen) {
    Input::InjectPointerDown(screen);
    engine_.Step();
}

void PointerDriver::MoveScreen(Vector2 screen) {
    Input::InjectPointerMove(screen);
    engine_.Step();
}

void PointerDriver::ReleaseScreen(Vector2 screen) {
    Input::InjectPointerUp(screen);
    engine_.Step();
}

void PointerDriver::Press(Vector2 world) {
    PressScreen(ToScreen(world));
}

void PointerDriver::Move(Vector2 world) {
    MoveScreen(ToScreen(world));
}

void PointerDriver::Release(Vector2 world) {
    ReleaseScreen(ToScreen(world));
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        // With four frames, t runs 0.25, 0.5, 0.75, 1.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Move(from + (to - from) * t);
    }
    Release(to);
}
