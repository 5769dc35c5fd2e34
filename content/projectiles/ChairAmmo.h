#pragma once
#include <vector>

#include "content/projectiles/IBullet.h"

class Rigidbody2D;

// The chair the hero throws at the chair boss: launched with an impulse and a spin; the physics
// engine does the rest.
class ChairAmmo : public IBullet {
public:
    Ref<Rigidbody2D> _rb;
    float throwRotationSpeed = 180;

    void Awake() override;

    // An impulse (v.x, v.y); thrown to the right it spins clockwise.
    void Shoot(Vector3 direction) override;
    void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) override;

    static void Reflect(TypeBuilder<ChairAmmo>& b);
};
