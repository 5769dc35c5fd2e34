/*
 * Turns a string with optional tags into positioned glyph quads. Parse decodes the text and
 * flattens the tags into one styled Char per character; Setter measures these and breaks them into
 * lines for a given base size; Build chooses that size, drops lines that don't fit, aligns the
 * block and places the glyphs. Setter holds references to the font and the characters, so both
 * must outlive it. Line positions count downwards from the top, while quads use y upwards, with 0
 * at the top edge.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/FieldCodec.h"
#include "engine/render/Font.h"

namespace {

// A size of 0 defers to the base size, so one parsed list can be measured again at every size best
// fit tries.
struct Char {
    char32_t c;
    float size;  // 0: the base size
    bool bold;
    bool hasColor;
    Color color;
};

struct Line {
    size_t begin, end;  // chars [begin, end), without the breaking '\n' or space
    float width = 0;
    float ascent = 0;
    float height = 0;
};

// Reads one code point at s[i], which must exist, and moves i past it. Malformed input gives
// U+FFFD and still advances by at least one byte, so the callers' loops always end. A bad
// continuation byte is not consumed, as it may start the next character.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte: for 0xC3 0xA9, 0xC3 & 0x1F is 3, and (3
    // << 6) | 0x29 gives 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(i + static_cast<size_t>(k));
        if ((n >> 6) != 2) {
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

// Parses one tag at text[i] == '<'; returns its length, or 0 when it is not one we know.
size_t ParseTag(std::string_view text, size_t i, std::vector<float>& sizes,
                std::vector<Color>& colors, int& bold) {
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    size_t length = close - i + 1;
    if (tag == "b") {
        ++bold;
        return length;
    }
    if (tag == "/b") {
        // A closing tag with nothing open is not treated as a tag, so it stays visible as text.
        if (bold == 0) return 0;
        --bold;
        return length;
    }
    if (tag == "/size") {
        if (sizes.empty()) return 0;
        sizes.pop_back();
        return length;
    }
    if (tag == "/color") {
        if (colors.empty()) return 0;
        colors.pop_back();
        return length;
    }
    if (tag.starts_with("size=")) {
        std::string_view v = tag.substr(5);
        float size = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // The whole value must be a number: "12px" stops short of the end and is refused. Writing
        // !(size > 0) also refuses NaN.
        if (ec != std::errc() || p != v.data() + v.size() || !(size > 0)) return 0;
        sizes.push_back(size);
        return length;
    }
    if (tag.starts_with("color=")) {
        std::string v(tag.substr(6));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        Color c;
        if (!field_detail::ParseHexColor(v, c)) return 0;
        colors.push_back(c);
        return length;
    }
    return 0;
}

// The innermost open size and colour apply, and closing a tag returns to the one around it.
// Carriage returns are dropped, so "\r\n" counts as a single break.
std::vector<Char> Parse(std::string_view text, bool rich, bool baseBold) {
    std::vector<Char> out;
    out.reserve(text.size());
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            if (size_t n = ParseTag(text, i, sizes, colors, bold)) {
                i += n;
                continue;
            }
        }
        char32_t c = DecodeUtf8(text, i);
        if (c == '\r') continue;
        if (c == '\t') c = ' ';
        out.push_back({c, sizes.empty() ? 0.0f : sizes.back(), baseBold || bold > 0,
                       !colors.empty(), colors.empty() ? Color{} : colors.back()});
    }
    return out;
}

class Setter {
public:
    Setter(Font& font, const std::vector<Char>& chars) : font_(font), chars_(chars) {}

    float SizeOf(const Char& ch, float base) const { return ch.size > 0 ? ch.size : base; }

    // Includes the kerning against the previous character, but only if both share weight and size.
    // The first character of a line must not use this, since its predecessor may stand on the line
    // above; callers take the plain font advance there.
    float Advance(size_t k, float base) const {
        const Char& ch = chars_[k];
        float size = SizeOf(ch, base);
        float a = font_.Advance(ch.c, ch.bold) * size;
        if (k > 0) {
            const Char& prev = chars_[k - 1];
            if (prev.c != '\n' && prev.bold == ch.bold && SizeOf(prev, base) == size)
                a += font_.Kerning(prev.c, ch.c, ch.bold) * size;
        }
        return a;
    }

    // Width of chars [begin, end) without trailing blanks.
    float Width(size_t begin, size_t end, float base) const {
        while (end > begin && chars_[end - 1].c == ' ') --end;
        float w = 0;
        for (size_t k = begin; k < end; ++k)
            w += k == begin ? font_.Advance(chars_[k].c, chars_[k].bold) * SizeOf(chars_[k], base)
                            : Advance(k, base);
        return w;
    }

    void Finish(Line& line, float base) const {
        line.width = Width(line.begin, line.end, base);
        float size = 0;
        for (size_t k = line.begin; k < line.end; ++k)
            size = std::max(size, SizeOf(chars_[k], base));
        // An empty line still needs a height: it takes the size of the character at its start,
        // normally its own line break, or the base size at the end of the text.
        if (size == 0) size = line.begin < chars_.size() ? SizeOf(chars_[line.begin], base) : base;
        line.ascent = font_.ascent() * size;
        line.height = font_.lineHeight() * size;
    }

    // Breaks into lines; brokeWord tells whether a word had to be split to fit.
    std::vector<Line> Lines(float base, float wrapWidth, bool& brokeWord) const {
        std::vector<Line> lines;
        brokeWord = false;
        size_t begin = 0;
        float x = 0;
        size_t lastSpace = std::numeric_limits<size_t>::max();
        // Ends the current line at end and starts the next at next. Passing end + 1 swallows the
        // breaking character, passing end keeps it.
        auto close = [&](size_t end, size_t next) {
            Line l{begin, end};
            Finish(l, base);
            lines.push_back(l);
            begin = next;
            x = 0;
            lastSpace = std::numeric_limits<size_t>::max();
        };
        for (size_t k = 0; k < chars_.size(); ++k) {
            char32_t c = chars_[k].c;
            if (c == '\n') {
                close(k, k + 1);
                continue;
            }
            float a = k == begin ? font_.Advance(c, chars_[k].bold) * SizeOf(chars_[k], base)
                                 : Advance(k, base);
            // Spaces may hang over the edge without causing a break. The k > begin test puts at
            // least one character on each line, so even a width of 0 makes progress.
            if (c != ' ' && x + a > wrapWidth + 1e-3f && k > begin) {
                if (lastSpace != std::numeric_limits<size_t>::max() && lastSpace >= begin) {
                    // Goes back to the last space and measures the word again on the new line.
                    // With "ab cd", unit advances and a width of 4, 'd' overflows, the line closes
                    // as "ab" and k returns to 'c'.
                    size_t resume = lastSpace + 1;
                    close(lastSpace, resume);
                    k = resume - 1;  // the loop's ++k brings us to resume
                    continue;
                }
                // No space on this line to break at, so the word is split before k, whose advance
                // is then taken afresh without kerning.
                brokeWord = true;
                close(k, k);
                a = font_.Advance(c, chars_[k].bold) * SizeOf(chars_[k], base);
            }
            if (c == ' ') lastSpace = k;
            x += a;
        }
        // Runs even when nothing is left, so "a\n" gives two lines and an empty list gives one.
        close(chars_.size(), chars_.size());
        return lines;
    }

    // Spacing applies between lines but not after the last: two lines of height 20 at spacing 1.5
    // take 30 + 20 = 50.
    static float Height(const std::vector<Line>& lines, float spacing) {
        if (lines.empty()) return 0;
        float h = 0;
        for (size_t i = 0; i + 1 < lines.size(); ++i) h += lines[i].height * spacing;
        return h + lines.back().height;
    }

private:
    Font& font_;
    const std::vector<Char>& chars_;
};

}  // namespace

// Shares ParseTag and its open-tag tracking with Parse, so what is removed here is what rich text
// would consume. Unknown tags stay in the result.
std::string TextLayout::StripTags(std::string_view text) {
    std::string out;
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t n = ParseTag(text, i, sizes, colors, bold)) {
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Clears the previous results first, so missing font or empty text leaves an empty layout.
void TextLayout::Build(std::string_view text, const TextSettings& s) {
    glyphs_.clear();
    bounds_ = {};
    preferredWidth_ = preferredHeight_ = 0;
    lineCount_ = 0;
    fontSizeUsed_ = s.fontSize;
    if (!s.font || text.empty()) return;
    Font& font = *s.font;
    std::vector<Char> chars = Parse(text, s.richText, s.bold);
    Setter setter(font, chars);
    constexpr float kNoWrap = std::numeric_limits<float>::infinity();
    float wrapWidth = s.wrap ? std::max(0.0f, s.extents.x) : kNoWrap;
    bool broke = false;

    float base = s.fontSize;
    if (s.bestFit) {
        int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(lo, s.maxSize);
        int best = lo;
        // Binary search over whole sizes: from 10 to 40 it tries 25, then continues in 26 to 40 if
        // that fits or 10 to 24 if not. If nothing fits, best remains the smallest size.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            auto lines = setter.Lines(static_cast<float>(mid), wrapWidth, broke);
            float maxWidth = 0;
            for (auto& l : lines) maxWidth = std::max(maxWidth, l.width);
            // A split word counts as not fitting, so the text shrinks before words are broken.
            bool fits = !broke && maxWidth <= s.extents.x + 1e-3f &&
                        Setter::Height(lines, s.lineSpacing) <= s.extents.y + 1e-3f;
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        base = static_cast<float>(best);
    }
    fontSizeUsed_ = base;

    {
        // The preferred width is that of the longest line when only '\n' breaks lines.
        auto unwrapped = setter.Lines(base, kNoWrap, broke);
        for (auto& l : unwrapped) preferredWidth_ = std::max(preferredWidth_, l.width);
    }
    std::vector<Line> lines = setter.Lines(base, wrapWidth, broke);
    // Taken before truncation, so it reports the height the whole text needs.
    preferredHeight_ = Setter::Height(lines, s.lineSpacing);
    if (s.truncateVertical) {
        float top = 0;
        size_t keep = 0;
        for (; keep < lines.size(); ++keep) {
            // A line is kept only if all of its height fits. In a height of 50, lines of 20 at
            // spacing 1.5 start at 0, 30 and 60, so two remain.
            if (top + lines[keep].height > s.extents.y + 1e-3f) break;
            top += lines[keep].height * s.lineSpacing;
        }
        lines.resize(keep);
    }
    lineCount_ = static_cast<int>(lines.size());
    float total = Setter::Height(lines, s.lineSpacing);

    // Relies on the alignment values running row by row with three columns each: 5 is column 2,
    // row 1, so right-aligned and vertically centred.
    int column = static_cast<int>(s.alignment) % 3;
    int row = static_cast<int>(s.alignment) / 3;
    float yOffset = row == 0 ? 0 : row == 1 ? (s.extents.y - total) * 0.5f : s.extents.y - total;

    float minX = kNoWrap, minY = kNoWrap, maxX = -kNoWrap, maxY = -kNoWrap;
    float lineTop = yOffset;
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    for (const Line& line : lines) {
        float xOffset = column == 0   ? 0
                        : column == 1 ? (s.extents.x - line.width) * 0.5f
                                      : s.extents.x - line.width;
        float baseline = lineTop + line.ascent;
        float pen = xOffset;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Char& ch = chars[k];
            float size = setter.SizeOf(ch, base);
            // Leaves only the kerning to add here, before the glyph is placed; the plain advance
            // follows at the end of the loop body.
            pen +=
                k == line.begin ? 0 : setter.Advance(k, base) - font.Advance(ch.c, ch.bold) * size;
            if (ch.c != ' ') {
                const Font::Glyph* g = font.GetGlyph(ch.c, size * ppu, ch.bold);
                if (g && g->atlas && g->pixels.width > 0) {
                    // Scales atlas pixels back to layout units. Size 20 at 2 pixels per unit asks
                    // for a 40 pixel glyph; if pixelSize is 40, the factor is 0.5.
                    float k2 = size / static_cast<float>(g->pixelSize);
                    TextGlyph tg;
                    float left = pen + g->offset.x * k2;
                    float top = -baseline + g->offset.y * k2;
                    // The quad's y is its bottom edge, hence the height taken off top.
                    tg.quad = {left, top - g->pixels.height * k2, g->pixels.width * k2,
                               g->pixels.height * k2};
                    tg.pixels = g->pixels;
                    tg.atlas = g->atlas;
                    tg.color = ch.hasColor ? ch.color : s.color;
                    tg.tagged = ch.hasColor;
                    minX = std::min(minX, tg.quad.x);
                    minY = std::min(minY, tg.quad.y);
                    maxX = std::max(maxX, tg.quad.xMax());
                    maxY = std::max(maxY, tg.quad.yMax());
                    glyphs_.push_back(tg);
                }
            }
            pen += font.Advance(ch.c, ch.bold) * size;
        }
        lineTop += line.height * s.lineSpacing;
    }
    // Without a visible glyph the limits are still infinite, so the bounds stay zero.
    if (!glyphs_.empty()) bounds_ = {minX, minY, maxX - minX, maxY - minY};
}
