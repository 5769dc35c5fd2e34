#pragma once
#include <memory>
#include <vector>

#include "content/projectiles/IBullet.h"
#include "engine/core/PerRun.h"

class AudioClip;
class AudioSource;
class Camera;
class Prefab;
class Rigidbody2D;

// The hero's ricochet bullet. The physics engine bounces it (its template carries a bouncing
// material); this keeps its speed at bulletSpeed after every bounce, counts collisions and
// dies at the limit or once it leaves the box |x| <= h, |y| <= h / aspect around the world
// origin (h the main camera's orthographic size). It flies through enemies: they notice it
// through their own bullet triggers.
class BulletBehaviour : public IBullet {
public:
    // Bullets alive; the level controller waits for 0 before it rules on a shot.
    static inline constinit PerRun<int> BULLETS_EXISTS{0};
    // While set, every bullet also dies at its third further collision.
    static inline constinit PerRun<bool> DESTROY_BULLETS{false};
    static constexpr int AFTER_DESTROY_HITS = 2;
    static inline constinit PerRun<float> bulletSpeed{25};

    int bulletCollisionsLimit = 20;
    int bulletCollisionsCount = 0;
    int afterDestroyColisions = 0;
    std::shared_ptr<Prefab> bulletHitParticles;
    Vector2 bulletVelocity;
    std::vector<std::shared_ptr<AudioClip>> hitAudioClips;
    Ref<AudioSource> hitAudioSource;
    Ref<Rigidbody2D> body;
    Ref<Camera> mainCamera;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    // Velocity = (v.x, v.y) × bulletSpeed: a longer aim flies faster until the first bounce.
    void Shoot(Vector3 direction) override;
    void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) override;

    static void Reflect(TypeBuilder<BulletBehaviour>& b);

private:
    void OnHit(const Collision2D& collision);
    void SpawnSpark(Vector2 point, Vector2 normal);
    void TurnTo(Vector2 direction);
};
