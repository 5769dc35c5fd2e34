#pragma once
#include <vector>

#include "content/projectiles/IBullet.h"
#include "engine/anim/SmoothPath.h"
#include "engine/physics/LayerMask.h"

class Collider2D;
class Rigidbody2D;
class SpearBodyColision;
class SpearHeadColision;

// A thrown spear: launched with an impulse, or along a path, and flying head first. Its head
// points along its local −x axis, so it turns its x axis back along its flight. The head kills
// enemies, cuts ropes, breaks crates, sticks into movable props and stops in anything else; the
// shaft skewers each ragdoll it passes through, once.
class SpearBehaviour : public IBullet {
public:
    // The layer the head passes through, named in the layer table ("Player").
    static constexpr int kIgnoredHeadLayer = 11;

    Ref<Rigidbody2D> body;
    Ref<SpearHeadColision> spearHeadColision;
    Ref<SpearBodyColision> spearBodyColision;
    Ref<Rigidbody2D> spearBody;
    LayerMask enemyLayer;
    int enemyLayerInt = 31;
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

    // From the two triggers.
    void OnHeadEnter(Collider2D* other, Transform* head);
    void OnShaftEnter(Collider2D* other);

    static void Reflect(TypeBuilder<SpearBehaviour>& b);

private:
    void StickInto(GameObject* prop);
    void Stop();
    SmoothPath path_;
    bool embedded_ = false;
};
