/*
 * Reads font files into memory and answers two kinds of question from them: metrics for a font
 * size of 1, measured at one reference size, and glyph bitmaps packed into atlas textures, one
 * atlas per rounded pixel size. LoadFile reads the bytes and the line metrics. FaceFor then opens
 * the regular or bold face on first use, and Advance, Kerning and GetGlyph go through it and keep
 * their results in its caches. The open SDL_ttf fonts read directly from the Font's byte vectors,
 * so those must stay unchanged while a face exists.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace {

// Metrics taken at this size are divided by it, so an advance of 128 is stored as 0.5 and a caller
// at size 20 gets 10 pixels.
constexpr int kReferenceSize = 256;
constexpr int kAtlasWidth = 1024;
// Atlases start 256 rows high and double up to this limit: 256, 512, 1024, 2048, 4096.
constexpr int kAtlasMaxHeight = 4096;

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// An empty file counts as a failure too, so a true result means there are bytes to open.
bool ReadFile(const std::string& file, std::vector<uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

// A function-local static is built on first call, so it is ready even if another static
// initializer asks for it.
std::string& FontsFolder() {
    static std::string folder = std::string(DefaultAssetsDir()) + "/Fonts";
    return folder;
}

}  // namespace

// Shelf-packed glyph bitmaps of one pixel size; the texture grows downwards when full.
struct Font::Atlas {
    std::shared_ptr<Texture2D> texture;
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    // The next glyph lands one pixel right of shelfX and one below shelfY; shelfHeight is the
    // tallest glyph on the current shelf.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int ascent = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    // Only stops the warning from repeating; a smaller glyph may still find room afterwards.
    bool full = false;
};

struct Font::Face {
    TTF_Font* reference = nullptr;
    bool synthesizeBold = false;
    std::unordered_map<char32_t, float> advances;
    // Keyed by the pair, with the left character in the high 32 bits and the right one in the low
    // 32.
    std::unordered_map<uint64_t, float> kerning;
    std::map<int, std::unique_ptr<Atlas>> atlases;
    ~Face() {
        for (auto& [size, atlas] : atlases)
            if (atlas->font) TTF_CloseFont(atlas->font);
        if (reference) TTF_CloseFont(reference);
    }
};

Font::Font() = default;
// Defined here because Face is incomplete in the header. The faces are declared after the byte
// vectors, so they are destroyed first and close their fonts while the bytes still exist.
Font::~Font() = default;

void Font::SetFontsFolder(std::string folder) {
    FontsFolder() = std::move(folder);
}
const std::string& Font::fontsFolder() {
    return FontsFolder();
}

// Remembers both outcomes per folder: a loaded font is shared, and a failed folder is not tried or
// logged again. Changing the folder makes the next call load afresh, while fonts already handed
// out live on through their shared pointers.
std::shared_ptr<Font> Font::Default() {
    static std::string loadedFrom;
    static std::shared_ptr<Font> font;
    static std::string failedFor;
    const std::string& folder = FontsFolder();
    if (font && loadedFrom == folder) return font;
    if (failedFor == folder) return nullptr;
    font = LoadFile(folder + "/DejaVuSans.ttf", folder + "/DejaVuSans-Bold.ttf");
    if (!font) {
        failedFor = folder;
        return nullptr;
    }
    loadedFrom = folder;
    return font;
}

// The stream points into bytes without copying them. Passing 1 makes SDL_ttf close the stream
// itself, also when opening fails.
TTF_Font* Font::Open(const std::vector<uint8_t>& bytes, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    return TTF_OpenFontRW(rw, 1, size);
}

std::shared_ptr<Font> Font::LoadFile(const std::string& file, const std::string& boldFile) {
    if (!EnsureTtf()) return nullptr;
    auto font = std::make_shared<Font>();
    if (!ReadFile(file, font->regular_)) {
        Log::Error("Can't read font \"" + file + "\"");
        return nullptr;
    }
    // A bold file that can't be read is not an error: empty bold bytes make FaceFor synthesise the
    // style from the regular face.
    if (!boldFile.empty() && !ReadFile(boldFile, font->bold_)) font->bold_.clear();
    TTF_Font* probe = font->Open(font->regular_, kReferenceSize);
    if (!probe) {
        Log::Error("\"" + file + "\" is not a usable font: " + TTF_GetError());
        return nullptr;
    }
    float ref = static_cast<float>(kReferenceSize);
    font->ascent_ = static_cast<float>(TTF_FontAscent(probe)) / ref;
    // SDL_ttf reports the descent as a negative number below the baseline, so the sign is flipped
    // to keep ours positive.
    font->descent_ = static_cast<float>(-TTF_FontDescent(probe)) / ref;
    font->lineHeight_ = static_cast<float>(TTF_FontLineSkip(probe)) / ref;
    TTF_CloseFont(probe);
    font->SetName(std::filesystem::path(file).stem().string());
    return font;
}

Font::Face* Font::FaceFor(bool bold) {
    auto& face = faces_[bold ? 1 : 0];
    if (face) return face.get();
    face = std::make_unique<Face>();
    const auto& bytes = bold && !bold_.empty() ? bold_ : regular_;
    face->synthesizeBold = bold && bold_.empty();
    face->reference = Open(bytes, kReferenceSize);
    if (face->reference) {
        // Hinting would snap advances to the grid of the reference size, and the scaled metrics
        // would inherit that.
        TTF_SetFontHinting(face->reference, TTF_HINTING_NONE);
        if (face->synthesizeBold) TTF_SetFontStyle(face->reference, TTF_STYLE_BOLD);
    }
    return face.get();
}

float Font::Advance(char32_t c, bool bold) {
    Face* face = FaceFor(bold);
    auto it = face->advances.find(c);
    if (it != face->advances.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    float value = 0;
    if (face->reference &&
        TTF_GlyphMetrics32(face->reference, c, &minx, &maxx, &miny, &maxy, &advance) == 0)
        value = static_cast<float>(advance) / kReferenceSize;
    // A failed lookup is cached as 0 too, so a missing character costs one query.
    face->advances.emplace(c, value);
    return value;
}

float Font::Kerning(char32_t left, char32_t right, bool bold) {
    Face* face = FaceFor(bold);
    if (!face->reference) return 0;
    uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
    auto it = face->kerning.find(key);
    if (it != face->kerning.end()) return it->second;
    float value = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->reference, left, right)) /
                  kReferenceSize;
    face->kerning.emplace(key, value);
    return value;
}

// Steps widen with size: 1 up to 32, 2 up to 64, 4 up to 128, then 8 up to the cap of 256. For
// example 33 gives 34, 66 gives 68, 132 gives 136 and 300 gives 256.
int Font::QuantizePixelSize(float pixelSize) {
    int p = std::max(1, static_cast<int>(std::lround(pixelSize)));
    if (p <= 32) return p;
    if (p <= 64) return (p + 1) / 2 * 2;
    if (p <= 128) return (p + 2) / 4 * 4;
    return std::min(256, (p + 4) / 8 * 8);
}

// Rasterizes on the first request and returns the cached entry afterwards. Blank, failed or
// unplaced glyphs are cached as well, with an empty pixels rectangle. The pointer stays valid for
// the Font's lifetime, because entries are never erased and map nodes don't move on a rehash.
const Font::Glyph* Font::GetGlyph(char32_t c, float pixelSize, bool bold) {
    Face* face = FaceFor(bold);
    int size = QuantizePixelSize(pixelSize);
    auto& slot = face->atlases[size];
    if (!slot) {
        slot = std::make_unique<Atlas>();
        slot->pixelSize = size;
        slot->font = Open(bold && !bold_.empty() ? bold_ : regular_, size);
        if (slot->font) {
            TTF_SetFontHinting(slot->font, TTF_HINTING_LIGHT);
            if (face->synthesizeBold) TTF_SetFontStyle(slot->font, TTF_STYLE_BOLD);
            slot->ascent = TTF_FontAscent(slot->font);
        }
        slot->texture = std::make_shared<Texture2D>(kAtlasWidth, 256);
    }
    Atlas& atlas = *slot;
    auto it = atlas.glyphs.find(c);
    if (it != atlas.glyphs.end()) return &it->second;

    Glyph g;
    g.atlas = atlas.texture.get();
    g.pixelSize = size;
    SDL_Surface* s = nullptr;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (atlas.font && c != ' ' &&
        TTF_GlyphMetrics32(atlas.font, c, &minx, &maxx, &miny, &maxy, &advance) == 0)
        s = TTF_RenderGlyph32_Blended(atlas.font, c, SDL_Color{255, 255, 255, 255});
    if (s) {
        // A known format puts alpha in the top byte of each 32-bit pixel, which the lambda below
        // relies on.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = argb;
    }
    if (s) {
        SDL_LockSurface(s);
        auto alpha = [&](int x, int y) {
            uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                           static_cast<ptrdiff_t>(y) * s->pitch)[x];
            return static_cast<uint8_t>(p >> 24);
        };
        // Finds the tight box around the inked pixels. The inverted start values leave x1 below x0
        // when nothing is inked, and packing is then skipped.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            // One pixel of clear space keeps smooth sampling from bleeding in neighbours.
            if (atlas.shelfX + w + 1 > kAtlasWidth) {
                atlas.shelfX = 0;
                // After a shelf at 0 with height 20, shelfY becomes 21 and the next glyphs start
                // at row 22, leaving row 21 clear.
                atlas.shelfY += atlas.shelfHeight + 1;
                atlas.shelfHeight = 0;
            }
            Texture2D& tex = *atlas.texture;
            // The width never changes, so doubling the height only appends rows: earlier glyphs
            // keep their pixel rectangles, and their atlas pointer still names the same texture.
            while (atlas.shelfY + h + 1 > tex.height() && tex.height() < kAtlasMaxHeight) {
                std::vector<Color32> grown(tex.pixels());
                grown.resize(
                    static_cast<size_t>(tex.width()) * static_cast<size_t>(tex.height()) * 2,
                    Color32{0, 0, 0, 0});
                tex.SetPixels(tex.width(), tex.height() * 2, std::move(grown));
            }
            if (atlas.shelfY + h + 1 <= tex.height()) {
                auto& px = tex.mutablePixels();
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        px[static_cast<size_t>(atlas.shelfY + 1 + y) * kAtlasWidth +
                           static_cast<size_t>(atlas.shelfX + 1 + x)] = {255, 255, 255,
                                                                         alpha(x0 + x, y0 + y)};
                tex.Apply();
                g.pixels = {static_cast<float>(atlas.shelfX + 1),
                            static_cast<float>(atlas.shelfY + 1), static_cast<float>(w),
                            static_cast<float>(h)};
                // The surface's left edge is the pen, or left of it for a negative bearing.
                g.offset = {static_cast<float>(std::min(0, minx) + x0),
                            static_cast<float>(atlas.ascent - y0)};
                atlas.shelfX += w + 1;
                atlas.shelfHeight = std::max(atlas.shelfHeight, h);
            } else if (!atlas.full) {
                atlas.full = true;
                Log::Warning("A glyph atlas of " + std::string(name()) +
                             " is full; some glyphs are not drawn");
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    return &atlas.glyphs.emplace(c, g).first->second;
}
