#pragma once
// Plays the primary pointer (the finger) through the engine's input injection: each call
// injects one event and runs one frame, so the event is seen in that frame.
#include "engine/core/MathTypes.h"

class Camera;
class TestEngine;

class PointerDriver {
public:
    // World points go through the camera given, else the main camera of the moment.
    explicit PointerDriver(TestEngine& engine, Camera* camera = nullptr);

    // Screen pixels, origin at the bottom left.
    void PressScreen(Vector2 screen);
    void MoveScreen(Vector2 screen);
    void ReleaseScreen(Vector2 screen);

    // World points.
    void Press(Vector2 world);
    void Move(Vector2 world);
    void Release(Vector2 world);
    // Press at from, then frames moves evenly spaced to to (the last one at to), then release
    // at to: frames + 2 frames in all.
    void Drag(Vector2 from, Vector2 to, int frames);

    Vector2 ToScreen(Vector2 world) const;

private:
    TestEngine& engine_;
    Camera* camera_;
};
