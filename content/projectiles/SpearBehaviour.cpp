#include "content/projectiles/SpearBehaviour.h"

#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

void SpearBehaviour::Awake() {
    body = GetComponent<Rigidbody2D>();
}

void SpearBehaviour::Shoot(Vector3 direction) {
    if (body) {
        body->AddForce({direction.x, direction.y}, ForceMode2D::Impulse);
        body->SetAngularVelocity(-Mathf::Sign(direction.x));
    }
    lastPosition = transform()->position();
    isShoot = true;
}

void SpearBehaviour::ShootOnPath(const std::vector<Vector3>& path, float moveSpeed) {
    movePath = path;
    path_ = SmoothPath(path);
    moveOnPathSpeed = moveSpeed;
    lastPosition = transform()->position();
    if (body) body->SetIsKinematic(true);
    isShoot = true;
    isPathMove = true;
}

void SpearBehaviour::Update() {
    if (!isShoot) return;
    if (isPathMove && movePathTimer < 1) {
        movePathTimer += Time::deltaTime() * moveOnPathSpeed * 0.01f;
        path_.Place(transform(), movePathTimer);
    }
    Vector3 position = transform()->position();
    moveDir = lastPosition - position;
    if (moveDir.x != 0 || moveDir.y != 0)
        transform()->SetEulerAngles({0, 0, std::atan2(moveDir.y, moveDir.x) * Mathf::Rad2Deg});
    lastPosition = position;
}

void SpearBehaviour::Reflect(TypeBuilder<SpearBehaviour>& b) {
    b.Base<IBullet>();
}
