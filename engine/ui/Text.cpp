/*
 * Lays out a string for its rectangle and emits one textured quad per glyph. Settings gathers
 * everything the layout depends on, and LayoutFor rebuilds only when those settings or the text
 * differ from the last build. Drawing, bounds and preferred sizes all go through that one cached
 * layout.
 */
#include "engine/ui/Text.h"

#include "engine/data/Reflect.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

void Text::Reflect(TypeBuilder<Text>& b) {
    b.Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("alignment", &Text::alignment_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_)
        .Field("resizeTextForBestFit", &Text::bestFit_)
        .Field("resizeTextMinSize", &Text::minSize_)
        .Field("resizeTextMaxSize", &Text::maxSize_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("supportRichText", &Text::richText_);
}

// Anything that affects the layout must be copied in here, or a change to it would not trigger a
// rebuild. Without a canvas the scale is 1.
TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font_ ? font_ : Font::Default();
    s.fontSize = static_cast<float>(fontSize_);
    s.bold = fontStyle_ == FontStyle::Bold;
    s.richText = richText_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncateVertical = verticalOverflow_ == VerticalWrapMode::Truncate;
    if (RectTransform* rt = rectTransform()) s.extents = rt->rect().size();
    s.bestFit = bestFit_;
    s.minSize = minSize_;
    s.maxSize = maxSize_;
    Canvas* c = canvas();
    s.pixelsPerUnit = c ? c->scaleFactor() : 1;
    return s;
}

// The setters need not mark anything dirty, since the inputs are compared on each call. The cache
// holds a single layout, so a returned reference shows new contents after the next rebuild.
const TextLayout& Text::LayoutFor(const TextSettings& s) const {
    if (laidOut_ && laidOutText_ == text_ && laidOutSettings_ == s) return layout_;
    layout_.Build(text_, s);
    laidOutText_ = text_;
    laidOutSettings_ = s;
    laidOut_ = true;
    return layout_;
}

const TextLayout& Text::layout() {
    return LayoutFor(Settings());
}

Rect Text::textBounds() {
    const TextLayout& l = layout();
    Rect b = l.bounds();
    if (b.width <= 0 || b.height <= 0) return {};
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Layout positions start at the rectangle's top left with y up, hence yMax. For a rectangle
    // with x -100 and yMax 20, a box at (5, -18) lands at (-95, 2).
    return {r.x + b.x, r.yMax() + b.y, b.width, b.height};
}

float Text::preferredWidth() const {
    return LayoutFor(Settings()).preferredWidth();
}
float Text::preferredHeight() const {
    return LayoutFor(Settings()).preferredHeight();
}

void Text::Populate(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const TextLayout& l = layout();
    Rect r = rt->rect();
    for (const TextGlyph& g : l.glyphs()) {
        Rect area{r.x + g.quad.x, r.yMax() + g.quad.y, g.quad.width, g.quad.height};
        // Dividing by the atlas size turns glyph pixels into texture coordinates: pixel 64 of a
        // 256 wide atlas is 0.25. A tagged glyph keeps its own red, green and blue but takes on
        // the alpha of color_, so fading the text fades it too.
        float aw = static_cast<float>(g.atlas->width()), ah = static_cast<float>(g.atlas->height());
        // The colour is applied here, so fading it needs no new layout.
        ctx.AddQuad(
            g.atlas, area,
            {g.pixels.x / aw, g.pixels.y / ah, g.pixels.width / aw, g.pixels.height / ah},
            g.tagged ? Color{g.color.r, g.color.g, g.color.b, g.color.a * color_.a} : color_);
    }
}
