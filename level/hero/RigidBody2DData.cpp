/*
 * Copies four settings from a body, its mass, gravity scale, linear drag and angular drag, and
 * writes the same four back on request. Nothing else is stored, so applying the data does not put
 * back a position or a velocity.
 */
#include "level/hero/RigidBody2DData.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

namespace ForceMode {

RigidBody2DData::RigidBody2DData(const Rigidbody2D& body)
    : mass(body.mass()),
      gravityScale(body.gravityScale()),
      linearDrag(body.drag()),
      angularDrag(body.angularDrag()) {}

// The parameters share the fields' names: in the initialiser list the name outside the brackets is
// the field, the one inside the parameter.
RigidBody2DData::RigidBody2DData(float mass, float gravityScale, float linearDrag,
                                 float angularDrag)
    : mass(mass), gravityScale(gravityScale), linearDrag(linearDrag), angularDrag(angularDrag) {}

void RigidBody2DData::ApplyData(Rigidbody2D& body) const {
    body.SetMass(mass);
    body.SetGravityScale(gravityScale);
    body.SetDrag(linearDrag);
    body.SetAngularDrag(angularDrag);
}

void RigidBody2DData::Reflect(TypeBuilder<RigidBody2DData>& b) {
    b.Field("mass", &RigidBody2DData::mass)
        .Field("gravityScale", &RigidBody2DData::gravityScale)
        .Field("linearDrag", &RigidBody2DData::linearDrag)
        .Field("angularDrag", &RigidBody2DData::angularDrag);
}

}  // namespace ForceMode
