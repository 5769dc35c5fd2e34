#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

class SdlRenderBackend;

// Draws nothing: the frame's layout is still computed above it. A captured frame is drawn
// for real by SDL's software renderer in memory, so tests and CI can take screenshots
// without a display.
class HeadlessRenderBackend : public RenderBackend {
public:
    HeadlessRenderBackend();
    ~HeadlessRenderBackend() override;
    void Present(const DrawList& list, Color clear, FrameImage* capture) override;
    bool drawsPixels() const override { return false; }

private:
    std::unique_ptr<SdlRenderBackend> offscreen_;
    bool failed_ = false;
};
