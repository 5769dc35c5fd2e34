/*
 * Skips each frame unless a capture is asked for, then passes it to an offscreen SDL backend
 * created on first need.
 */
#include "engine/render/HeadlessRenderBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderBackend.h"

HeadlessRenderBackend::HeadlessRenderBackend() = default;
HeadlessRenderBackend::~HeadlessRenderBackend() = default;

void HeadlessRenderBackend::Present(const DrawList& list, Color clear, FrameImage* capture) {
    if (!capture) return;
    // A failed creation is remembered, so later captures come back empty without another try.
    if (!offscreen_ && !failed_) {
        offscreen_ = SdlRenderBackend::CreateOffscreen();
        failed_ = !offscreen_;
    }
    if (!offscreen_) {
        *capture = {};
        return;
    }
    offscreen_->Present(list, clear, capture);
}
