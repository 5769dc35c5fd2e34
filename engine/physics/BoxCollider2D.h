#pragma once
#include "engine/physics/Collider2D.h"

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    // Resizing keeps the contacts that still touch: no exit, no second enter.
    void SetSize(Vector2 size);

    static void Reflect(TypeBuilder<BoxCollider2D>& b);

protected:
    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 size_{1, 1};
};
