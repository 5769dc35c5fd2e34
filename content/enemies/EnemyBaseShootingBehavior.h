#pragma once
#include <memory>

#include "engine/core/Core.h"

class Collider2D;
class EnemyAnimationsController;
class NPCEntity;
class Prefab;

// Base of the enemy shooters: what both share, from registering with the scheduler to turning
// the aiming bone and holding it against the animation. Both steps answer false once the
// shooter's body is dead or gone, and the scheduler then drops the shooter.
class EnemyBaseShootingBehavior : public MonoBehaviour {
public:
    static constexpr float kTurnBackSeconds = 0.25f;
    // How far beside the target's middle a hit may land.
    static constexpr float kHitSpread = 0.4f;

    std::shared_ptr<Prefab> bulletPrefab;
    float missSpreadValue = 0.39f;
    Ref<Transform> shootPoint;
    Ref<Transform> rotateBone;
    Ref<NPCEntity> npcEntity;
    Ref<EnemyAnimationsController> animationsController;
    Vector3 shootDir;
    Vector3 myTargetPosition;
    // World rotations about z, in degrees.
    float startRotation = 0;
    float targetRotation = 0;
    float keepRotation = 0;
    float rotationTargetTime = 0;
    float rotateLerp = 0;
    bool rotate = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    virtual bool Shoot();
    virtual bool PrepareToShoot(Transform* target, Collider2D* targetCollider, bool isMiss,
                                float prepareTime) = 0;
    // The firing frame of the shoot animation.
    virtual void OnShootAction() {}
    void OnShootAnimationEnd();
    void SetRotation(Vector3 direction, float rotateTime);

    // Dead, or its body was taken away at death.
    bool IsDead() const;

    // v at unit length; zero stays zero.
    static Vector3 Unit(Vector3 v);
    // The normalised interpolation of two rotations about z by t, shortest way round.
    static float NlerpAngle(float from, float to, float t);

    static void Reflect(TypeBuilder<EnemyBaseShootingBehavior>& b);

protected:
    // The target's position with its x moved by up to kHitSpread either way.
    static Vector3 HitPoint(const Transform* target);
    // The projectile from bulletPrefab at shootPoint, turned along shootDir, beside the shooter.
    GameObject* SpawnProjectile();
    void PlayPrepareAnimation();
};
