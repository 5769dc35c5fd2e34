#pragma once
#include <functional>

#include "engine/core/MathTypes.h"
#include "engine/render/Sprite.h"

// How a sprite covers a rectangle: pieces of the rectangle, each with the part of the texture
// it shows. Shared by world sprites and UI images.
struct SpriteGeometry {
    // rect is in the drawing's own units; unitsPerPixel converts the sprite's border and tile
    // size (in texture pixels) into those units.
    using Piece = std::function<void(Rect area, Rect uv)>;
    static void Simple(const Sprite* sprite, Rect rect, const Piece& out);
    static void Sliced(const Sprite* sprite, Rect rect, float unitsPerPixel, bool fillCenter,
                       const Piece& out);
    static void Tiled(const Sprite* sprite, Rect rect, float unitsPerPixel, const Piece& out);
};
