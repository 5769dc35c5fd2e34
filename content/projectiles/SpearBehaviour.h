#pragma once
#include <vector>

#include "content/projectiles/IBullet.h"
#include "engine/anim/SmoothPath.h"

class Rigidbody2D;

// A thrown spear: launched with an impulse, or along a path, and flying head first. Its head
// points along its local −x axis, so it turns its x axis back along its flight. What the head
// and shaft do on contact comes later.
class SpearBehaviour : public IBullet {
public:
    Ref<Rigidbody2D> body;
    Vector3 lastPosition;
    Vector3 moveDir;
    bool isShoot = false;
    std::vector<Vector3> movePath;
    bool isPathMove = false;
    float moveOnPathSpeed = 20;
    float movePathTimer = 0;

    Rigidbody2D* PhysicalBody() const { return body.get(); }

    void Awake() override;
    void Update() override;

    // An impulse (v.x, v.y) and a slight turn.
    void Shoot(Vector3 direction) override;
    // The whole path takes 100 ÷ moveSpeed seconds.
    void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) override;

    static void Reflect(TypeBuilder<SpearBehaviour>& b);

private:
    SmoothPath path_;
};
