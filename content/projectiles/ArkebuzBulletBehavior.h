#pragma once
#include <memory>
#include <vector>

#include "content/projectiles/IBullet.h"
#include "engine/core/PerRun.h"

class AudioClip;
class AudioSource;
class Camera;
class Rigidbody2D;

// The arquebus pellet: it flies straight and ends at its first contact, killing an enemy it
// touches and leaving its hit sound behind it; it cuts a rope it passes and flies on.
class ArkebuzBulletBehavior : public IBullet {
public:
    static inline constinit PerRun<int> BULLETS_EXISTS{0};

    float bulletSpeed = 25;
    float transferEnergyPercent = 1;  // the share of its momentum a hit enemy receives
    Vector2 bulletVelocity;
    std::vector<std::shared_ptr<AudioClip>> hitAudioClips;
    Ref<AudioSource> hitAudioSource;  // on a child, so that it can outlive the pellet
    Ref<Rigidbody2D> body;
    Ref<Camera> mainCamera;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void Shoot(Vector3 direction) override;
    void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) override;
    void SetTransferEnergyPercent(float value) { transferEnergyPercent = value; }

    static void Reflect(TypeBuilder<ArkebuzBulletBehavior>& b);

private:
    void OnContact(const Collision2D& collision);
    void PlayHitSound();
    void CutRopeAt(Collider2D* segment);

    // Segments already met: the trigger enter and the sweep below may both see one.
    std::vector<Ref<Collider2D>> segmentsMet_;
    // One contact ends the pellet: later contacts of the same step are not hits.
    bool spent_ = false;
};
