#pragma once
#include <string>
#include <vector>

#include "tools/autoplay/StageId.h"

// A contact sheet of the shipped stages: each stage's first playable frame, a third of its
// size, one row per world, the first age's stages on the left and the second's on the right.
// A stage that does not come up leaves a dark red tile.
struct GalleryReport {
    int tiles = 0;
    std::vector<std::string> failures;  // per stage that did not come up
};

// False when the sheet could not be saved.
bool RenderGallery(const std::string& pngFile, const std::string& assetsDir, GalleryReport& report);
