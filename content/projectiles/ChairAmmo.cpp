/*
 * Throws a physics body with one impulse and a spin; without a Rigidbody2D the throw does nothing.
 */
#include "content/projectiles/ChairAmmo.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

void ChairAmmo::Awake() {
    _rb = GetComponent<Rigidbody2D>();
}

void ChairAmmo::Shoot(Vector3 direction) {
    if (!_rb) return;
    _rb->AddForce({direction.x, direction.y}, ForceMode2D::Impulse);
    // Negative is clockwise: at the default 180, direction.x of 2 spins at -180 degrees a second,
    // and -2 at 180.
    _rb->SetAngularVelocity(-Mathf::Sign(direction.x) * throwRotationSpeed);
}

void ChairAmmo::ShootOnPath(const std::vector<Vector3>&, float) {
    ReportShootOnPathNotImplemented();
}

void ChairAmmo::Reflect(TypeBuilder<ChairAmmo>& b) {
    b.Base<IBullet>().Field("throwRotationSpeed", &ChairAmmo::throwRotationSpeed);
}
