#pragma once
#include <vector>

#include "engine/render/Renderer.h"

// A flat strip through its points, mitred at the corners. Width and colour run from the start
// values to the end values along the strip's length.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    // Points in world space, or in the object's space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    bool HasContent() const override { return positions_.size() >= 2; }
    Rect WorldBounds() const override;
    void Draw(WorldDrawContext& ctx) override;

    // The offset from a corner to the strip's left edge there, for unit directions in and out
    // of the corner; very sharp corners are capped at four half-widths.
    static Vector2 MitreOffset(Vector2 dIn, Vector2 dOut, float halfWidth);
    static void Reflect(TypeBuilder<LineRenderer>& b);

private:
    std::vector<Vector2> WorldPoints() const;

    std::vector<Vector3> positions_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    float widthMultiplier_ = 1;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};
