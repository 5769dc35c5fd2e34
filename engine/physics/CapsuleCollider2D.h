#pragma once
#include "engine/physics/Collider2D.h"

// A box with round ends along direction; when it is no longer than wide, a circle.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    static void Reflect(TypeBuilder<CapsuleCollider2D>& b);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};
