/*
 * Turns a text component's stored settings into placed glyphs on demand. Setters only store
 * values; Layout gathers them into a TextSettings, compares that with the last build and rebuilds
 * only on a difference. A rebuild also refreshes the block's offset and bounds, so those are
 * current only after Layout has run.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflect.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"

void TextMesh::Reflect(TypeBuilder<TextMesh>& b) {
    b.Field("text", &TextMesh::text_)
        .Field("fontSize", &TextMesh::fontSize_)
        .Field("characterSize", &TextMesh::characterSize_)
        .Field("lineSpacing", &TextMesh::lineSpacing_)
        .Field("anchor", &TextMesh::anchor_)
        .Field("alignment", &TextMesh::alignment_)
        .Field("color", &TextMesh::color_)
        .Field("richText", &TextMesh::richText_)
        .Field("fontStyle", &TextMesh::fontStyle_)
        .Field("font", &TextMesh::font_);
}

void TextMesh::Awake() {
    if (!GetComponent<MeshRenderer>()) gameObject()->AddComponent<MeshRenderer>();
}

const TextLayout& TextMesh::Layout(float pixelsPerUnit) {
    TextSettings s;
    s.font = font_ ? font_ : Font::Default();
    // The default size 0 at characterSize 1 gives 13 * 1 * 0.1 = 1.3 world units.
    s.fontSize = static_cast<float>(fontSize_ > 0 ? fontSize_ : 13) * characterSize_ * 0.1f;
    s.bold = fontStyle_ == FontStyle::Bold;
    s.color = color_;
    s.richText = richText_;
    s.lineSpacing = lineSpacing_;
    s.wrap = false;
    s.pixelsPerUnit = pixelsPerUnit;
    s.alignment = alignment_ == TextAlignment::Left     ? TextAnchor::UpperLeft
                  : alignment_ == TextAlignment::Center ? TextAnchor::UpperCenter
                                                        : TextAnchor::UpperRight;
    if (laidOut_ && laidOutText_ == text_ && laidOutSettings_ == s) return layout_;
    // The block is as wide as its longest line; measure, then set the lines inside it.
    layout_.Build(text_, s);
    s.extents = {layout_.preferredWidth(), layout_.preferredHeight()};
    layout_.Build(text_, s);
    // The anchors are declared row by row, three to a row, so their order matters here.
    // MiddleRight is 5: column 2, row 1, which moves the block left by its full width and up by
    // half its height.
    int column = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
    offset_ = {-s.extents.x * 0.5f * static_cast<float>(column),
               s.extents.y * 0.5f * static_cast<float>(row)};
    localBounds_ = {offset_.x, offset_.y - s.extents.y, s.extents.x, s.extents.y};
    laidOutText_ = text_;
    // The cache check runs before the extents are measured, so the stored key must have them
    // cleared or it would never match.
    s.extents = {};
    laidOutSettings_ = s;
    laidOut_ = true;
    return layout_;
}
