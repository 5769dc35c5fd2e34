#pragma once
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/TypeRegistry.h"

class Texture2D;

enum class FlatShapeKind { Rectangle, RoundedRectangle, Circle, Capsule, Polygon };

// A flat picture described by numbers instead of pixels: the sprites of the clean, flat look.
// Sizes are in pixels; polygon points are in pixels from the bottom left of the picture.
struct FlatShapeDef {
    FlatShapeKind kind = FlatShapeKind::Rectangle;
    int width = 64;
    int height = 64;
    float cornerRadius = 8;  // rounded rectangle
    std::vector<Vector2> points;
    Color color = Color::white();
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    // Anti-aliased pixels; the picture's size is width x height.
    std::shared_ptr<Texture2D> Rasterize() const;
    // The convex outline in pixels (polygons give their hull); what a mask clips to.
    std::vector<Vector2> ConvexOutline() const;
    // Signed distance in pixels from p to the edge, negative inside.
    float Distance(Vector2 p) const;
};
