/*
 * Describes one capsule, centred on the offset, to the shape builder. Both setters call Refresh,
 * which does nothing until the collider is attached, so settings can be made beforehand.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/data/Reflect.h"

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = size;
    Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    Refresh();
}

void CapsuleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddCapsule(offset(), size_, direction_);
}

void CapsuleCollider2D::Reflect(TypeBuilder<CapsuleCollider2D>& b) {
    b.Base<Collider2D>()
        .Field("size", &CapsuleCollider2D::size_)
        .Field("direction", &CapsuleCollider2D::direction_);
}
