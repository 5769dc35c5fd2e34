/*
 * Describes one circle, centred on the offset, to the shape builder; a new radius reaches the
 * world through Refresh.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/data/Reflect.h"

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddCircle(offset(), radius_);
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& b) {
    b.Base<Collider2D>().Field("radius", &CircleCollider2D::radius_);
}
