#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"

class Font;

enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold };

// Text in the world, drawn by the MeshRenderer on its object (added when missing). One font
// size step is a tenth of a world unit at characterSize 1; anchor says which point of the text
// block sits at the object's position, alignment how lines line up inside the block.
class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a) { anchor_ = a; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool richText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

    // The laid-out glyphs in the object's space for this screen density (pixels per unit).
    const TextLayout& Layout(float pixelsPerUnit);
    // The block's rectangle in the object's space, as last laid out.
    Rect localBounds() const { return localBounds_; }

    void Awake() override;
    static void Reflect(TypeBuilder<TextMesh>& b);

private:
    std::string text_;
    int fontSize_ = 0;  // 0: 13
    float characterSize_ = 1;
    float lineSpacing_ = 1;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    Color color_ = Color::white();
    bool richText_ = true;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::shared_ptr<Font> font_;

    TextLayout layout_;
    std::string laidOutText_;
    TextSettings laidOutSettings_;
    Vector2 offset_;
    Rect localBounds_;
    bool laidOut_ = false;
    friend class MeshRenderer;
};
