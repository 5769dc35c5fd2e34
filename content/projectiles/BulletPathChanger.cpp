/*
 * Turns a part once at the start and then gives its up axis to projectiles as their exit
 * direction.
 */
#include "content/projectiles/BulletPathChanger.h"

#include "engine/data/Reflect.h"

Transform* BulletPathChanger::Part() const {
    return rotationPart ? rotationPart.get() : transform();
}

void BulletPathChanger::Start() {
    if (!rotationPart)
        Log::Error("BulletPathChanger on '" + gameObject()->name() +
                   "' has no rotationPart; it sends bullets along its own up axis.");
    // Positive z turns counterclockwise, hence the minus: under an unrotated parent, reflectAngle
    // 90 points the exit along (1, 0).
    Part()->SetLocalEulerAngles({0, 0, -reflectAngle});
}

Vector2 BulletPathChanger::GetReflectionNormal() const {
    return Part()->up();
}

void BulletPathChanger::Reflect(TypeBuilder<BulletPathChanger>& b) {
    b.Field("reflectAngle", &BulletPathChanger::reflectAngle)
        .Field("rotationPart", &BulletPathChanger::rotationPart);
}
