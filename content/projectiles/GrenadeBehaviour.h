#pragma once
#include <memory>
#include <vector>

#include "content/projectiles/IBullet.h"
#include "engine/core/PerRun.h"

class Camera;
class Prefab;
class Rigidbody2D;

// A thrown grenade: launched with an impulse and a spin, it blows up when its fuse runs out,
// pushing the bodies around it away, and goes once it leaves the box |x| <= h, |y| <= h / aspect
// around the world origin. The countdown above it, contact grenades and cluster fragments come
// later.
class GrenadeBehaviour : public IBullet {
public:
    // Grenades alive; the level controller waits for 0 after the last shot.
    static inline constinit PerRun<int> GRENADES_EXISTS{0};

    float timeToExplode = 3;
    float timeLeftToExplode = 0;
    bool explodeByCollsion = false;
    float explosionRadius = 2;
    float explosionPower = 5000;
    float throwRotationSpeed = 180;
    bool exploding = false;
    std::shared_ptr<Prefab> explosionPrefab;
    Ref<Rigidbody2D> body;
    Ref<Camera> mainCamera;

    float TimeLeftToExplode() const { return timeLeftToExplode; }
    Rigidbody2D* PhysicalBody() const { return body.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // An impulse (v.x, v.y); thrown to the right it spins clockwise.
    void Shoot(Vector3 direction) override;
    void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) override;

    static void Reflect(TypeBuilder<GrenadeBehaviour>& b);

private:
    void Explode();
};
