/*
 * Passes the file name to the current render module, so true means the request was handed over,
 * not that a file exists yet.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"

bool ScreenCapture::CaptureScreenshot(const std::string& file) {
    RenderModule* render = RenderModule::Current();
    if (!render) {
        Log::Error("Can't take a screenshot: nothing is drawn");
        return false;
    }
    render->CaptureNextFrame(file);
    return true;
}
