#pragma once
#include "engine/core/MathTypes.h"

class DrawList;
class Texture2D;

struct UiVertex {
    Vector2 position;  // the element's own space (relative to its pivot, y up)
    Vector2 uv;
    Color color;
};

// What a graphic draws into: positions in its own space go through its matrix into the
// frame's draw list; colours are multiplied by the graphic's tint and the canvas groups' alpha.
class UiDrawContext {
public:
    UiDrawContext(DrawList& list, const Matrix2D& localToDraw, Color multiply)
        : list_(list), localToDraw_(localToDraw), multiply_(multiply) {}

    void AddQuad(const Texture2D* texture, Rect area, Rect uv, Color color);
    // A polygon every point of which the first vertex sees (a convex one, or a pie slice from
    // its centre), drawn as a fan from that vertex.
    void AddConvex(const Texture2D* texture, const UiVertex* vertices, int count);
    Color32 Final(Color c) const { return Color32::From(c * multiply_); }
    const Matrix2D& localToDraw() const { return localToDraw_; }
    // For graphics that draw more than quads and fans (a camera's view in a RawImage).
    DrawList& list() const { return list_; }

private:
    DrawList& list_;
    Matrix2D localToDraw_;
    Color multiply_;
};
