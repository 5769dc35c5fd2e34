#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

class SpriteShapeController;

// Draws the SpriteShapeController on its object: the outline's inside filled, then its edge
// band, both tinted by color.
class SpriteShapeRenderer : public Renderer {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }

    bool HasContent() const override;
    Rect WorldBounds() const override;
    void Draw(WorldDrawContext& ctx) override;

    // Triangles (index triples) covering a simple polygon, concave ones included.
    static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);
    static void Reflect(TypeBuilder<SpriteShapeRenderer>& b);

private:
    SpriteShapeController* Controller() const;

    Color color_ = Color::white();
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
    mutable SpriteShapeController* controller_ = nullptr;
    uint64_t cutVersion_ = 0;
    std::vector<int> triangles_;
};
