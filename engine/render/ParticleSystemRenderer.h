#pragma once
#include <memory>

#include "engine/render/Renderer.h"

class ParticleSystem;
class Sprite;

// Draws the live particles of the ParticleSystem on its object, each a flat quad of its size,
// rotation and colour showing the sprite (a soft-edged disc when none is set). The sorting
// layer and order are the particle system's own.
class ParticleSystemRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    void PrepareDraw() override;
    bool HasContent() const override;
    Rect WorldBounds() const override;
    void Draw(WorldDrawContext& ctx) override;
    static void Reflect(TypeBuilder<ParticleSystemRenderer>& b);

private:
    ParticleSystem* System() const;
    mutable ParticleSystem* system_ = nullptr;
    std::shared_ptr<Sprite> sprite_;
};
