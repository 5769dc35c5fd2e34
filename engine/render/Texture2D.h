#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

// Pixels in memory (RGBA, 8 bits a channel, rows from the top). Back ends upload them on first
// use and again whenever version() changes.
class Texture2D : public Object {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    uint64_t uniqueId() const { return uniqueId_; }
    uint64_t version() const { return version_; }

    Color32 GetPixel(int x, int y) const;  // y from the top; clear outside
    void SetPixel(int x, int y, Color32 c);
    // Replaces everything; pixels.size() must be width * height.
    void SetPixels(int width, int height, std::vector<Color32> pixels);
    // Marks the pixels changed after writing through mutablePixels().
    std::vector<Color32>& mutablePixels() { return pixels_; }
    void Apply() { ++version_; }

    // Decodes PNG bytes. Any other format, or broken data, leaves the texture as it was and
    // returns false.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    // A texture from a PNG file; nullptr (with a logged error) when it cannot be read.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path);

    // Smooth filtering for pictures; point filtering keeps pixel art and glyphs sharp.
    bool smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    uint64_t uniqueId_ = NextId();
    uint64_t version_ = 1;
    bool smooth_ = true;
    static uint64_t NextId();
};
