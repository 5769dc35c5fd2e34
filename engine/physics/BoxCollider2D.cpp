/*
 * Describes one box, centred on the offset, to the shape builder; a new size reaches the world
 * through Refresh.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/data/Reflect.h"

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    Refresh();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddBox(offset(), size_);
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& b) {
    b.Base<Collider2D>().Field("size", &BoxCollider2D::size_);
}
