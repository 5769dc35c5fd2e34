#pragma once
#include <functional>

#include "engine/app/AppOptions.h"

class EngineCore;

// The main loop. Windowed, it opens a resizable portrait SDL window (the mouse is the finger,
// Escape the back button) and paces frames to the target frame rate on the real clock.
// Headless, it runs the same loop as fast as it can on a clock that advances one frame's time
// per frame, through SDL's dummy video driver; nothing is drawn unless a screenshot is due, and
// then the frame is drawn by SDL's software renderer in memory.
//
// --screenshot FILE saves frame N (--frames N) as PNG, or the first frame without --frames.
class App {
public:
    // setup installs the other engine parts (content loading, physics, animation, sound) after
    // input and before drawing; the first scene is loaded once it returns.
    using Setup = std::function<void(EngineCore& engine)>;
    // The process exit code: 0, 1 when SDL or the screenshot failed, 2 for a bad option.
    int Run(const AppOptions& options, const Setup& setup);
};
