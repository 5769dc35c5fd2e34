/*
 * Binds the asset's two keys straight to the fields, bypassing the setters' clamping.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include "engine/data/Reflect.h"

void PhysicsMaterial2D::Reflect(TypeBuilder<PhysicsMaterial2D>& b) {
    b.Field("friction", &PhysicsMaterial2D::friction_)
        .Field("bounciness", &PhysicsMaterial2D::bounciness_);
}
