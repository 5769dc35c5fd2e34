#pragma once
#include <vector>

#include "content/enemies/EnemyBaseShootingBehavior.h"

// A shooter that lobs a path-following projectile (the spear) along a ballistic arc launched at
// shootAngel degrees: at the hero, or short of him on the shooter's side. The arc runs on to 1.5
// times the distance. A target above the launch line has no arc; that shot is logged, not fired.
class EnemyCurveShootingBehavior : public EnemyBaseShootingBehavior {
public:
    static constexpr int kPathSegments = 20;
    static constexpr float kPathReach = 1.5f;
    static constexpr float kMinMissDistance = 1.2f;

    float shootAngel = 45;
    float bulletMoveSpeed = 20;
    float currentSpeed = 0;
    float currentAngle = 0;

    bool PrepareToShoot(Transform* target, Collider2D* collider, bool isMiss,
                        float prepareTime) override;
    void OnShootAction() override;

    // The launch speed and flat direction for point p at angle degrees; false, changing
    // nothing, where no real speed exists.
    bool SetShootposition(Vector3 p, float angle);
    // shootDir tilted up by currentAngle on either side, unit length.
    void Tilt();
    // The arc's points, empty where the launch has no solution.
    std::vector<Vector3> SetShootOnPath(Vector3 p, float angle);
    // Short of the target, on the shooter's side.
    Vector3 MissPoint(const Transform* target) const;

    static void Reflect(TypeBuilder<EnemyCurveShootingBehavior>& b);
};
