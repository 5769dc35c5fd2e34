#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class Camera;
class Texture2D;

// A texture on a canvas, showing the part uvRect names (fractions of the texture from its
// bottom left). Beyond 0..1 the texture repeats, so moving uvRect scrolls a tiled picture.
// Given a camera instead, it shows what that camera sees: the camera's view, as tall as its
// orthographic size says and as wide as the rectangle's shape, drawn into the rectangle and cut
// to it; the camera then draws nothing on the screen by itself.
class RawImage : public Graphic {
public:
    Camera* camera() const { return camera_.get(); }
    void SetCamera(Camera* camera);
    // The world rectangle the camera shows in this image (empty without a camera).
    Rect CameraView() const;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    void SetNativeSize();

    void Awake() override;
    void Populate(UiDrawContext& ctx) override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    static void Reflect(TypeBuilder<RawImage>& b);

private:
    void PopulateCamera(UiDrawContext& ctx);

    std::shared_ptr<Texture2D> texture_;
    Ref<Camera> camera_;
    Rect uvRect_{0, 0, 1, 1};
};
