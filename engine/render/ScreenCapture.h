#pragma once
#include <string>

// Saves the frame being drawn as a PNG file once it is drawn (at the end of this frame's
// drawing, or the next frame's when drawing is over). Needs the renderer installed; headless,
// the frame is drawn in memory for it.
class ScreenCapture {
public:
    // False (logged) when no renderer runs.
    static bool CaptureScreenshot(const std::string& file);
};
