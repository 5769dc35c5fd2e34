/*
 * Exposes a free rope particle's position, velocity and mass to reflection.
 */
#include "content/ropes/Body.h"

#include "engine/data/Reflect.h"

namespace QuorbelRope {

void Body::Reflect(TypeBuilder<Body>& b) {
    b.Field("position", &Body::position)
        .Field("velocity", &Body::velocity)
        .Field("mass", &Body::mass);
}

}  // namespace QuorbelRope
