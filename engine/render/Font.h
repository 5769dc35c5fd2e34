#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

class Texture2D;
typedef struct _TTF_Font TTF_Font;

// A TrueType font through SDL2_ttf. Layout reads unhinted metrics scaled from one reference
// size, so every back end (and the headless one) places text identically; glyphs are rasterized
// per pixel size into atlas textures when first drawn.
class Font : public Object {
public:
    struct Glyph {
        Rect pixels;     // in the atlas, from its top left
        Vector2 offset;  // of the bitmap's top left from the pen on the baseline, in pixels (y up)
        Texture2D* atlas = nullptr;
        int pixelSize = 0;  // the size it was rasterized at
    };

    Font();
    ~Font() override;

    // A .ttf file; boldFile (optional) is the bold face, otherwise bold is synthesised.
    static std::shared_ptr<Font> LoadFile(const std::string& file,
                                          const std::string& boldFile = {});
    // DejaVu Sans from the fonts folder (see SetFontsFolder); nullptr, logged once, when missing.
    static std::shared_ptr<Font> Default();
    static void SetFontsFolder(std::string folder);
    static const std::string& fontsFolder();

    // Metrics for a font size of 1; multiply by the size.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // positive, below the baseline
    float lineHeight() const { return lineHeight_; }
    float Advance(char32_t c, bool bold);
    float Kerning(char32_t left, char32_t right, bool bold);

    // The glyph at about this pixel size (sizes are rounded to limit the atlases kept).
    const Glyph* GetGlyph(char32_t c, float pixelSize, bool bold);
    static int QuantizePixelSize(float pixelSize);

private:
    struct Face;
    struct Atlas;
    Face* FaceFor(bool bold);
    TTF_Font* Open(const std::vector<uint8_t>& bytes, int size);

    std::vector<uint8_t> regular_;
    std::vector<uint8_t> bold_;
    std::unique_ptr<Face> faces_[2];
    float ascent_ = 0.8f, descent_ = 0.2f, lineHeight_ = 1.2f;
};
