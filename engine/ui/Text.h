#pragma once
#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

class Font;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Text on a canvas, set in its rectangle with SDL2_ttf (DejaVu Sans unless a font is given).
// Rich text understands <b>, <size=N> and <color=#RRGGBB>; best fit picks the biggest size in
// [resizeTextMinSize, resizeTextMaxSize] that fits the rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> f) { font_ = std::move(f); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) { bestFit_ = v; }
    int resizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int v) { minSize_ = v; }
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int v) { maxSize_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; }

    // The layout for the current rectangle and canvas scale (glyph quads relative to the
    // rectangle's top left).
    const TextLayout& layout();
    // The drawn glyphs' box in the element's own space; empty without glyphs.
    Rect textBounds();
    // The size best fit chose (fontSize without best fit).
    float cachedFontSize() { return layout().fontSizeUsed(); }

    void Populate(UiDrawContext& ctx) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    static void Reflect(TypeBuilder<Text>& b);

private:
    TextSettings Settings() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    float lineSpacing_ = 1;
    bool richText_ = true;

    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextSettings laidOutSettings_;
    mutable bool laidOut_ = false;
    const TextLayout& LayoutFor(const TextSettings& s) const;
};
