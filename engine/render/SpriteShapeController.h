#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class SpriteShape;

// The outline of a sprite shape, in its object's space.
class Spline {
public:
    int GetPointCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 point);
    void InsertPointAt(int index, Vector3 point);
    void RemovePointAt(int index);
    void Clear();
    const std::vector<Vector2>& points() const { return points_; }
    std::vector<Vector2>& mutablePoints() { return points_; }
    // Bumped by every change, so drawing knows when to cut the fill again.
    uint64_t version() const { return version_; }
    void Touch() { ++version_; }

private:
    std::vector<Vector2> points_;
    uint64_t version_ = 1;
};

// A closed outline drawn with the fill and edge of its sprite shape (by a SpriteShapeRenderer
// on the same object).
class SpriteShapeController : public Component {
public:
    Spline& spline() { return spline_; }
    const Spline& spline() const { return spline_; }
    const std::shared_ptr<SpriteShape>& spriteShape() const { return spriteShape_; }
    void SetSpriteShape(std::shared_ptr<SpriteShape> shape) { spriteShape_ = std::move(shape); }
    void RefreshSpriteShape() { spline_.Touch(); }

    static void Reflect(TypeBuilder<SpriteShapeController>& b);

private:
    Spline spline_;
    std::shared_ptr<SpriteShape> spriteShape_;
};
