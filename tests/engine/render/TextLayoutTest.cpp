/*
 * Checks how a text and its settings become placed glyphs. Each test fills a TextSettings, calls
 * Build on a TextLayout and reads back glyphs, line count, bounds or preferred size; no frame is
 * rendered. Since the expected sizes depend on the shipped font, the tests compare two layouts or
 * use tolerances, and give exact numbers for glyph and line counts. The layout's box starts at its
 * top left, with y negative downwards.
 */
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace {

class TextLayoutTest : public RenderTest {
protected:
    // The default box is wide enough for short texts to stay on one line, so tests about wrapping
    // or fitting pass a smaller one.
    TextSettings Settings(Vector2 box = {400, 200}) {
        TextSettings s;
        s.font = Font::Default();
        s.fontSize = 20;
        s.color = Color::white();
        s.extents = box;
        return s;
    }
    // Glyph heights by line, top first, as the layout placed them.
    static float Height(const TextGlyph& g) { return g.quad.height; }
};

TEST_F(TextLayoutTest, TheShippedFontLoads) {
    ASSERT_TRUE(Font::Default());
}

TEST_F(TextLayoutTest, RichTagsChangeSizeColourAndWeightAndUnknownOnesShow) {
    TextLayout plain, rich;
    plain.Build("HH", Settings());
    rich.Build("<size=40>H</size><color=#FF0000>H</color>", Settings());
    ASSERT_EQ(plain.glyphs().size(), 2u);
    ASSERT_EQ(rich.glyphs().size(), 2u);
    // The tag's size of 40 is twice the base size of 20, so the glyph is about twice as high.
    EXPECT_NEAR(Height(rich.glyphs()[0]), 2 * Height(plain.glyphs()[0]), 2);
    EXPECT_EQ(rich.glyphs()[1].color, Color::red());
    EXPECT_TRUE(rich.glyphs()[1].tagged);
    EXPECT_EQ(rich.glyphs()[0].color, Color::white());

    TextLayout bold;
    bold.Build("<b>HH</b>", Settings());
    EXPECT_GT(bold.preferredWidth(), plain.preferredWidth());

    struct Case {
        const char* text;
        size_t glyphs;
    };
    // Tags that are not understood stay visible and count as glyphs: the italic case shows 3 + 1 +
    // 4 = 8. A size that is no number, a closing tag without its opening one and a colour given by
    // name are also shown in full. An opened bold tag works without being closed, so just the H
    // remains.
    for (Case c : {Case{"<i>H</i>", 8}, Case{"<size=big>H", 11}, Case{"</b>H", 5},
                   Case{"<color=red>H</color>", 20}, Case{"<b>H", 1}, Case{"a<b", 3}}) {
        TextLayout l;
        l.Build(c.text, Settings());
        EXPECT_EQ(l.glyphs().size(), c.glyphs) << c.text;
    }
    TextSettings noRich = Settings();
    noRich.richText = false;
    TextLayout literal;
    literal.Build("<b>H</b>", noRich);
    EXPECT_EQ(literal.glyphs().size(), 8u);
}

TEST_F(TextLayoutTest, LinesBreakAtWordsAtTheBoxAndAtNewlines) {
    TextLayout l;
    l.Build("alpha beta gamma delta", Settings({120, 300}));
    EXPECT_GE(l.lineCount(), 2);
    // Half a unit of slack allows for a glyph that slightly overhangs the box.
    for (const auto& g : l.glyphs()) EXPECT_LE(g.quad.xMax(), 120.5f);
    TextSettings noWrap = Settings({120, 300});
    noWrap.wrap = false;
    TextLayout one;
    one.Build("alpha beta gamma delta", noWrap);
    EXPECT_EQ(one.lineCount(), 1);
    EXPECT_GT(one.bounds().width, 120);
    TextLayout lines;
    lines.Build("Mode: 1 \n World: 2 \n\n Level: 3", Settings());
    // Three newlines make four lines, the empty one included; the box is too wide for any further
    // break.
    EXPECT_EQ(lines.lineCount(), 4);
    // A word longer than the box is cut, not lost.
    TextLayout word;
    word.Build("unbreakablewordhere", Settings({60, 300}));
    // All 19 letters are still there, spread over several lines.
    EXPECT_EQ(word.glyphs().size(), 19u);
    EXPECT_GT(word.lineCount(), 1);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsBox) {
    struct Case {
        TextAnchor anchor;
        float centreX,
            centreY;  // of the glyphs' box, in a 400 x 200 box (y down from the top is negative)
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, -1},
        {TextAnchor::MiddleCenter, 200, -100},
        {TextAnchor::LowerRight, -1, -1},
    };
    TextLayout l;
    TextSettings s = Settings();
    for (const Case& c : cases) {
        s.alignment = c.anchor;
        // The same layout is built again for each anchor, so a rebuild has to replace the earlier
        // glyphs.
        l.Build("Hi", s);
        Rect b = l.bounds();
        // In the corners the glyphs' edges are checked, since their centre would depend on how
        // wide the font draws the text.
        if (c.anchor == TextAnchor::UpperLeft) {
            EXPECT_LT(b.x, 3);
            EXPECT_GT(b.yMax(), -8);
        } else if (c.anchor == TextAnchor::LowerRight) {
            EXPECT_GT(b.xMax(), 395);
            EXPECT_LT(b.y, -190);
        } else {
            EXPECT_NEAR(b.center().x, c.centreX, 2);
            EXPECT_NEAR(b.center().y, c.centreY, 4);
        }
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheBiggestSizeThatFitsAndTruncationDropsLines) {
    TextSettings s = Settings({200, 40});
    s.bestFit = true;
    s.minSize = 5;
    s.maxSize = 80;
    TextLayout l;
    l.Build("fit me in", s);
    float size = l.fontSizeUsed();
    EXPECT_GT(size, 10);
    EXPECT_LE(l.preferredHeight(), 40.01f);
    s.bestFit = false;
    // One unit more than the chosen size has to break at least one limit: the height, the single
    // line or the width. This shows that the fit did not stop early.
    s.fontSize = size + 1;
    TextLayout bigger;
    bigger.Build("fit me in", s);
    EXPECT_TRUE(bigger.preferredHeight() > 40 || bigger.lineCount() > 1 ||
                bigger.preferredWidth() > 200);

    TextSettings t2 = Settings({300, 50});
    t2.truncateVertical = true;
    TextLayout cut;
    cut.Build("one\ntwo\nthree\nfour", t2);
    // At size 20 two lines fit into a height of 50 and a third does not, so the last two are
    // dropped whole.
    EXPECT_EQ(cut.lineCount(), 2);
    EXPECT_EQ(TextLayout::StripTags("<b>a</b><size=3>b</size><x>"), "ab<x>");
}

}  // namespace
