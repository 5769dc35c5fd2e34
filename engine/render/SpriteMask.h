#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class Sprite;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Cuts the renderers that ask for it to the inside or the outside of its sprite's shape (the
// convex outline of a flat shape, or the rectangle of a picture). The mask itself is not drawn.
class SpriteMask : public Component {
public:
    ~SpriteMask() override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // The outline in world space, counter-clockwise; empty without a sprite.
    std::vector<Vector2> WorldOutline() const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<SpriteMask*>& enabledMasks();
    static void Reflect(TypeBuilder<SpriteMask>& b);

private:
    std::shared_ptr<Sprite> sprite_;
    bool registered_ = false;
};
