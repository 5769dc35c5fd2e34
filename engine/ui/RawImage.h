#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

class Texture2D;

// A texture on a canvas, showing the part uvRect names (fractions of the texture from its
// bottom left). Beyond 0..1 the texture repeats, so moving uvRect scrolls a tiled picture.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    void SetNativeSize();

    void Populate(UiDrawContext& ctx) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    static void Reflect(TypeBuilder<RawImage>& b);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};
