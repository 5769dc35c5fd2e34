/*
 * Keeps the screen's size, safe area, density and sleep setting in one state that the static
 * methods read and write. Camera asks for the size anew on each call, so a resize reaches its
 * conversions at once.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include "engine/core/PerRun.h"

namespace {
struct State {
    int width = 540;
    int height = 960;
    bool hasSafeArea = false;
    Rect safeArea;
    float dpi = 160;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
State& S() {
    // Settings belong to one run of the engine: a new engine starts from the defaults.
    static PerRun<State> s;
    return s.get();
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}

void Screen::SetResolution(int width, int height) {
    // A size with a zero or negative side is dropped whole; the old size stays.
    if (width <= 0 || height <= 0) return;
    S().width = width;
    S().height = height;
}

Rect Screen::safeArea() {
    const State& s = S();
    if (s.hasSafeArea) return s.safeArea;
    // Built from the current size on each call, so it follows a resize, while a set area stays as
    // given.
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect area) {
    S().hasSafeArea = true;
    S().safeArea = area;
}

void Screen::ClearSafeArea() {
    S().hasSafeArea = false;
}

float Screen::dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    if (dpi > 0) S().dpi = dpi;
}

int Screen::sleepTimeout() {
    return S().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
    // Without SDL video, as in a headless run, the value is only stored.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (timeout == SleepTimeout::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}
