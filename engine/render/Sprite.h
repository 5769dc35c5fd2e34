#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/render/FlatShape.h"

class Texture2D;

// Pixels kept unstretched at each edge when a sprite is drawn sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A picture to draw: a rectangle of a texture, its pivot and how many pixels make one world
// unit. Sprites are PNG files, or flat shapes declared in JSON (see LoadFile).
class Sprite : public Object {
public:
    // rect is in texture pixels from the bottom left; pivot is normalised within rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {});
    static std::shared_ptr<Sprite> CreateShape(const FlatShapeDef& shape,
                                               Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);

    // A sprite file: "name.png" (pivot centred, 100 pixels a unit), or "name.json" holding
    //   {"image": "other.png", "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t]}
    // or a flat shape
    //   {"shape": "roundedRectangle", "width": 128, "height": 64, "cornerRadius": 16,
    //    "color": "#FFFFFF", "outlineWidth": 0, "outlineColor": "#000000", "points": [[x, y], ...]}
    // (shape names: rectangle, roundedRectangle, circle, capsule, polygon). Problems are logged
    // with the file and the key; a file that cannot be used gives nullptr.
    static std::shared_ptr<Sprite> LoadFile(const std::string& file);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // In pixels from the rect's bottom left, as the usual engines report it.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder border() const { return border_; }
    // Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates of the rect (u to the right, v downwards as back ends sample).
    Rect uv() const;
    // Convex outline in pixels of the rect, for masks.
    const std::vector<Vector2>& maskOutline() const { return outline_; }
    bool isShape() const { return isShape_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    SpriteBorder border_;
    std::vector<Vector2> outline_;
    bool isShape_ = false;
};
