#pragma once

// Whether the screen has a notch (or rounded corners) that the layout must keep clear of.
class NotchFinder {
public:
    static constexpr bool useNotchInEditor = false;

    // True when the safe area is shorter than the screen.
    static bool IsNotch();
};
