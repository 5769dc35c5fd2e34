#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

class Font;
class Texture2D;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How a text is set; sizes are in layout units (canvas units for UI texts, world units for
// world texts) and pixelsPerUnit says how big a unit is on the screen.
struct TextSettings {
    std::shared_ptr<Font> font;
    float fontSize = 14;
    bool bold = false;
    Color color = Color::black();
    bool richText = true;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;               // break lines at the box's width
    bool truncateVertical = false;  // drop lines that end below the box
    Vector2 extents;                // the box's width and height
    bool bestFit = false;           // the biggest size in [minSize, maxSize] that fits the box
    int minSize = 10;
    int maxSize = 40;
    float pixelsPerUnit = 1;

    bool operator==(const TextSettings&) const = default;
};

struct TextGlyph {
    Rect quad;    // layout units; the box's top left is the origin, y up
    Rect pixels;  // in the atlas
    Texture2D* atlas = nullptr;
    Color color;
    bool tagged = false;  // the colour came from a <color> tag
};

// Places the glyphs of a text in its box. Rich text understands <b>, <size=N> and
// <color=#RRGGBB> / <color=#RRGGBBAA> with their closing tags; anything else between angle
// brackets is shown as written. "\n" breaks the line.
class TextLayout {
public:
    void Build(std::string_view text, const TextSettings& settings);

    const std::vector<TextGlyph>& glyphs() const { return glyphs_; }
    // The glyphs' bounding box (layout units, box-relative as the quads); empty without glyphs.
    Rect bounds() const { return bounds_; }
    // The width without wrapping and the height when wrapped at the box's width.
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float fontSizeUsed() const { return fontSizeUsed_; }
    int lineCount() const { return lineCount_; }

    // Text without its rich tags, as a reader would see it.
    static std::string StripTags(std::string_view text);

private:
    std::vector<TextGlyph> glyphs_;
    Rect bounds_;
    float preferredWidth_ = 0, preferredHeight_ = 0, fontSizeUsed_ = 0;
    int lineCount_ = 0;
};
