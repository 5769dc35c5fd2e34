#pragma once
#include "engine/render/Renderer.h"

class TextMesh;

// Draws the TextMesh on its object in the world, on its sorting layer and order.
class MeshRenderer : public Renderer {
public:
    bool HasContent() const override;
    Rect WorldBounds() const override;
    void Draw(WorldDrawContext& ctx) override;
    static void Reflect(TypeBuilder<MeshRenderer>& b);

private:
    TextMesh* Text() const;
    mutable TextMesh* text_ = nullptr;
};
