#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite at its object's transform, tinted by color. Sliced keeps the sprite's border
// unstretched and tiled repeats it, both over `size` (world units) around the pivot.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Simple mode reports the sprite's own size.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }
    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }

    bool HasContent() const override { return sprite_ != nullptr && color_.a > 0; }
    Rect WorldBounds() const override;
    void Draw(WorldDrawContext& ctx) override;

    static void Reflect(TypeBuilder<SpriteRenderer>& b);

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1, 1};
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};
