#pragma once
#include "engine/core/MathTypes.h"

// Screen sleep settings, as the usual engines name them.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The game's screen in pixels. The app sets the size from its window (or from --window when
// headless); the safe area and the dots per inch are settings, so notched phones can be stood in
// for on the desktop. Each new engine starts from the defaults (540 x 960).
class Screen {
public:
    static int width();
    static int height();
    // The app calls this when the window changes size; tests call it to pick a screen.
    static void SetResolution(int width, int height);

    // The part of the screen no notch or rounded corner covers; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();

    static float dpi();
    static void SetDpi(float dpi);

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};
