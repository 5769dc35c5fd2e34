#pragma once
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

class DrawList;

// The pixels of one drawn frame, rows from the top.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // y counts from the top, as screenshots are viewed; clear outside the image.
    Color32 GetPixel(int x, int y) const;
    // Writes a PNG; false (logged) when the file cannot be written.
    bool SavePng(const std::string& file) const;
};

// Draws a frame's triangles somewhere. The SDL back end draws real pixels (in a window or in
// memory); the headless one draws nothing unless a frame is captured.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the list over the clear colour and shows it; with capture, also reads the pixels
    // back into it.
    virtual void Present(const DrawList& list, Color clear, FrameImage* capture) = 0;
    virtual bool drawsPixels() const = 0;
};
