/*
 * Mirrors rotateTarget to the side the aim points to.
 */
#include "level/hero/RotateToAimDirection.h"

#include "engine/data/Reflect.h"

void RotateToAimDirection::Face(Vector3 aim) {
    if (!rotateTarget) return;
    Vector3 scale = rotateTarget->localScale();
    // Replaces the x scale instead of just changing its sign: a target scaled to 2 comes out at 1
    // or -1.
    scale.x = aim.x < 0 ? -1.0f : 1.0f;
    rotateTarget->SetLocalScale(scale);
}

void RotateToAimDirection::Reflect(TypeBuilder<RotateToAimDirection>& b) {
    b.Field("rotateTarget", &RotateToAimDirection::rotateTarget);
}
