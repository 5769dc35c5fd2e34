/*
 * Splits a sprite drawn over a rectangle into pieces, handing each area and its texture
 * coordinates to the callback. Tiled relies on Sliced for the frame around its repeated centre,
 * and Sliced falls back to Simple when there is no border to keep. Borders are in sprite pixels
 * and unitsPerPixel converts them to the units of the target rectangle.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Texture coordinates run with v downwards; areas run with y upwards.
Rect SubUv(Rect uv, float u0, float v0, float u1, float v1) {
    // u0..u1 and v0..v1 are fractions of the sprite from its bottom left.
    return {uv.x + uv.width * u0, uv.y + uv.height * (1 - v1), uv.width * (u1 - u0),
            uv.height * (v1 - v0)};
}

}  // namespace

void SpriteGeometry::Simple(const Sprite* sprite, Rect rect, const Piece& out) {
    out(rect, sprite ? sprite->uv() : Rect{0, 0, 1, 1});
}

void SpriteGeometry::Sliced(const Sprite* sprite, Rect rect, float unitsPerPixel, bool fillCenter,
                            const Piece& out) {
    if (!sprite || sprite->border().IsZero()) {
        Simple(sprite, rect, out);
        return;
    }
    SpriteBorder b = sprite->border();
    Rect sr = sprite->rect();
    Rect uv = sprite->uv();
    float l = b.left * unitsPerPixel, r = b.right * unitsPerPixel;
    float bo = b.bottom * unitsPerPixel, t = b.top * unitsPerPixel;
    // Borders bigger than the rectangle shrink together.
    if (l + r > rect.width && l + r > 0) {
        // Both sides scale by one factor, which keeps their proportion: borders of 30 and 30 in a
        // width of 40 become 20 and 20, leaving no middle.
        float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > rect.height && bo + t > 0) {
        float k = rect.height / (bo + t);
        bo *= k;
        t *= k;
    }
    float xs[4] = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    float ys[4] = {rect.y, rect.y + bo, rect.yMax() - t, rect.yMax()};
    // Taken from the unshrunk borders, so a squeezed corner still shows its whole picture. A
    // sprite 100 wide with borders of 25 gives 0, 0.25, 0.75, 1.
    float us[4] = {0, b.left / sr.width, 1 - b.right / sr.width, 1};
    float vs[4] = {0, b.bottom / sr.height, 1 - b.top / sr.height, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect area{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Drops the empty strips that come from a zero border or a middle squeezed away.
            if (area.width <= 0 || area.height <= 0) continue;
            out(area, SubUv(uv, us[i], vs[j], us[i + 1], vs[j + 1]));
        }
    }
}

void SpriteGeometry::Tiled(const Sprite* sprite, Rect rect, float unitsPerPixel, const Piece& out) {
    if (!sprite) {
        Simple(sprite, rect, out);
        return;
    }
    SpriteBorder b = sprite->border();
    Rect sr = sprite->rect();
    Rect uv = sprite->uv();
    float l = b.left * unitsPerPixel, r = b.right * unitsPerPixel;
    float bo = b.bottom * unitsPerPixel, t = b.top * unitsPerPixel;
    float u0 = b.left / sr.width, u1 = 1 - b.right / sr.width;
    float v0 = b.bottom / sr.height, v1 = 1 - b.top / sr.height;
    float tileW = (sr.width - b.left - b.right) * unitsPerPixel;
    float tileH = (sr.height - b.bottom - b.top) * unitsPerPixel;
    // When the borders use up the sprite there is no centre to repeat, and dividing by the tile
    // size below would fail.
    if (tileW <= 0 || tileH <= 0) {
        Sliced(sprite, rect, unitsPerPixel, true, out);
        return;
    }
    Rect inner{rect.x + l, rect.y + bo, rect.width - l - r, rect.height - bo - t};
    // Corners and edges as sliced; the centre repeats, the last tiles cut short.
    if (!b.IsZero()) Sliced(sprite, rect, unitsPerPixel, false, out);
    // Borders that fill the rectangle leave no room for tiles; Sliced has already drawn the frame,
    // shrunk to fit.
    if (inner.width <= 0 || inner.height <= 0) return;
    constexpr int kMaxTiles = 4096;
    // The small tolerance keeps rounding errors from adding a sliver: 3.00002 tiles count as 3,
    // while 2.5 count as 3 with the last one cut.
    int nx = static_cast<int>(std::ceil(inner.width / tileW - 1e-4f));
    int ny = static_cast<int>(std::ceil(inner.height / tileH - 1e-4f));
    // Past this limit the centre is stretched once instead, which bounds the number of pieces.
    if (static_cast<long>(nx) * ny > kMaxTiles) {
        out(inner, SubUv(uv, u0, v0, u1, v1));
        return;
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            float x = inner.x + i * tileW, y = inner.y + j * tileH;
            float w = std::min(tileW, inner.xMax() - x), h = std::min(tileH, inner.yMax() - y);
            // The texture is cut by the same share as the area. With tiles 2 wide in an inner
            // width of 5, the third is 1 wide and shows the left half of the centre; a short top
            // row likewise keeps its lower part.
            out({x, y, w, h},
                SubUv(uv, u0, v0, u0 + (u1 - u0) * (w / tileW), v0 + (v1 - v0) * (h / tileH)));
        }
    }
}
