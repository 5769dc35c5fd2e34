#pragma once
#include <array>
#include <memory>

#include "content/enemies/EnemyBaseShootingBehavior.h"
#include "engine/physics/LayerMask.h"

// A shooter that fires straight: at the hero, or at a miss point just beyond a corner of his
// collider that a ray from the gun reaches without meeting hitLayerMask.
class EnemyLinearShootingBehavior : public EnemyBaseShootingBehavior {
public:
    static constexpr float kMissRayLength = 20;
    static constexpr float kMinMissDistance = 0.4f;

    bool focusOnTop = true;
    bool focusOnBot = true;
    LayerMask hitLayerMask;
    std::shared_ptr<Prefab> muzzleFlashPrefab;
    Ref<Transform> muzzleFlashPosition;
    Ref<Transform> flipPoint;
    Ref<Transform> shootPivot;
    Ref<Collider2D> targetCollider;
    std::array<Vector3, 4> targetColliderPoints{};
    std::array<Vector3, 4> missSpreadPoints{};

    bool PrepareToShoot(Transform* target, Collider2D* collider, bool isMiss,
                        float prepareTime) override;
    void OnShootAction() override;

    // The corners of collider, then a miss point beyond each, away from its middle.
    void ComputeSpreadPoints(Collider2D* collider);
    // The first miss point, from a random one on, that the side rule allows and a ray reaches;
    // the world origin when none does.
    Vector3 PickMissPoint() const;

    static void Reflect(TypeBuilder<EnemyLinearShootingBehavior>& b);
};
