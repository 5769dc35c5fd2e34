/*
 * Starts each listed stage in a run of its own, captures one frame after the curtain lifts, and
 * pastes the captures, shrunk, into one sheet saved as PNG. A first pass over the stages fixes the
 * grid, a second fills a map of frames by column and row, and the last loop walks every cell, so a
 * cell with no frame still gets a tile. Tile size comes from the captured frames, so the sheet can
 * be laid out only after the runs.
 */
#include "tools/autoplay/Gallery.h"

#include <algorithm>
#include <map>

#include "engine/core/Core.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "tools/autoplay/LevelRun.h"

namespace {

constexpr int kShrink = 3;
constexpr int kGap = 12;
constexpr int kAgeGap = 36;
constexpr Color32 kSheet{32, 32, 36, 255};
constexpr Color32 kMissing{90, 20, 20, 255};
// Four seconds at 60 frames a second; after that the frame is taken even if the curtain is still
// down.
constexpr int kCurtainFrames = 240;

bool CurtainDown() {
    for (LoadingCanvasController* curtain : Object::FindObjectsOfType<LoadingCanvasController>())
        if (curtain->canvas && curtain->canvas->enabled()) return true;
    return false;
}

// Box-filters the frame down by kShrink into the sheet at (left, top).
void Paste(const FrameImage& frame, FrameImage& sheet, int left, int top, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < kShrink; ++dy) {
                for (int dx = 0; dx < kShrink; ++dx) {
                    // Stays inside the frame because w and h are its size divided by kShrink,
                    // rounded down: for a width of 540, w is 180 and the last column read is 179 *
                    // 3 + 2 = 539.
                    Color32 c = frame.GetPixel(x * kShrink + dx, y * kShrink + dy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++n;
                }
            }
            sheet.pixels[static_cast<size_t>(top + y) * sheet.width + (left + x)] = {
                static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                static_cast<uint8_t>(b / n), 255};
        }
    }
}

void Fill(FrameImage& sheet, int left, int top, int w, int h, Color32 color) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet.pixels[static_cast<size_t>(top + y) * sheet.width + (left + x)] = color;
}

}  // namespace

bool RenderGallery(const std::string& pngFile, const std::string& assetsDir,
                   GalleryReport& report) {
    const std::vector<ShippedStage> stages = ListShippedStages(assetsDir);
    std::vector<GameMode> ages;
    int worlds = 0, perWorld = 0;
    for (const ShippedStage& s : stages) {
        if (std::find(ages.begin(), ages.end(), s.id.mode) == ages.end()) ages.push_back(s.id.mode);
        worlds = std::max(worlds, s.id.world);
        perWorld = std::max(perWorld, s.id.stage);
    }
    std::map<std::pair<int, int>, FrameImage> frames;  // (column, row)
    int tileW = 0, tileH = 0;
    LevelRun::Options options;
    options.assetsDir = assetsDir;
    for (const ShippedStage& s : stages) {
        const int age =
            static_cast<int>(std::find(ages.begin(), ages.end(), s.id.mode) - ages.begin());
        // With three stages per world, stage 2 of the second age in world 1 goes to column 1 * 3 +
        // 2 - 1 = 4, row 0.
        const std::pair<int, int> at{age * perWorld + s.id.stage - 1, s.id.world - 1};
        LevelRun run(s.id, options);
        // A stage without a hero still shows what it looks like.
        if (!run.Start(1) && !run.controller()) {
            report.failures.push_back(run.failure());
            continue;
        }
        // The stage as the player first sees it, once the curtain has lifted.
        for (int frame = 0; frame < kCurtainFrames && CurtainDown(); ++frame) run.Step();
        run.render()->CaptureNextFrame();
        run.Step();
        const FrameImage& frame = run.render()->lastCapture();
        if (frame.width <= 0) {
            report.failures.push_back(s.id.Name() + ": no frame was drawn");
            continue;
        }
        tileW = frame.width / kShrink;
        tileH = frame.height / kShrink;
        // Copied, because the run and its renderer are gone after this pass.
        frames[at] = frame;
    }
    if (tileW == 0) {
        report.failures.push_back("no stage came up");
        return false;
    }
    const int columns = static_cast<int>(ages.size()) * perWorld;
    FrameImage sheet;
    // Two ages of three 180-pixel tiles need 24 + 1080 + 60 + 24 = 1188 pixels; the last tile
    // starts at 12 + 5 * 192 + 24 = 996 and leaves a 12-pixel margin.
    sheet.width = kGap * 2 + columns * tileW + (columns - 1) * kGap +
                  (static_cast<int>(ages.size()) - 1) * (kAgeGap - kGap);
    sheet.height = kGap + worlds * (tileH + kGap);
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, kSheet);
    for (int row = 0; row < worlds; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left =
                kGap + column * (tileW + kGap) + (column / perWorld) * (kAgeGap - kGap);
            const int top = kGap + row * (tileH + kGap);
            auto found = frames.find({column, row});
            if (found == frames.end()) {
                Fill(sheet, left, top, tileW, tileH, kMissing);
            } else {
                Paste(found->second, sheet, left, top, tileW, tileH);
                ++report.tiles;
            }
        }
    }
    return sheet.SavePng(pngFile);
}
