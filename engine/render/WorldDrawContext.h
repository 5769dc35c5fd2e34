#pragma once
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/SpriteMask.h"

class DrawList;
class Texture2D;

struct WorldVertex {
    Vector2 position;  // world units
    Vector2 uv;
    Color32 color;
};

// What a renderer draws into during one camera's pass: world positions go through the camera's
// matrix into the frame's draw list, cut by the sprite masks where the renderer asks.
class WorldDrawContext {
public:
    WorldDrawContext(DrawList& list, const Matrix2D& worldToDraw, float pixelsPerUnit,
                     const std::vector<std::vector<Vector2>>& masks);

    DrawList& list() { return list_; }
    const Matrix2D& worldToDraw() const { return worldToDraw_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // A convex polygon (a quad, a triangle, a glyph), in order around its edge.
    void AddConvex(const Texture2D* texture, const WorldVertex* vertices, int count,
                   SpriteMaskInteraction mask = SpriteMaskInteraction::None);
    // A quad with corners in this order: bottom left, bottom right, top right, top left.
    void AddQuad(const Texture2D* texture, const Vector2 corners[4], Rect uv, Color32 color,
                 SpriteMaskInteraction mask = SpriteMaskInteraction::None);

private:
    void Emit(const Texture2D* texture, const WorldVertex* vertices, int count);

    DrawList& list_;
    Matrix2D worldToDraw_;
    float pixelsPerUnit_;
    const std::vector<std::vector<Vector2>>& masks_;
    std::vector<WorldVertex> scratchA_, scratchB_, piece_;
    std::vector<std::vector<WorldVertex>> pieces_, nextPieces_;
};
