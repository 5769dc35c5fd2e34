/*
 * Aims and fires in two steps that share myTargetPosition and shootDir. Preparing picks the hit or
 * miss point, solves the launch for it and turns the shooter along the tilted direction. Firing
 * solves again from wherever shootPoint is by then and hands the sampled arc to the bullet.
 * currentSpeed only shapes that arc; the bullet is given bulletMoveSpeed instead.
 */
#include "content/enemies/EnemyCurveShootingBehavior.h"

#include <algorithm>
#include <cmath>

#include "content/projectiles/IBullet.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Physics2D.h"

bool EnemyCurveShootingBehavior::SetShootposition(Vector3 p, float angle) {
    if (!shootPoint) return false;
    Vector3 d = p - shootPoint->position();
    Vector3 h{d.x, 0, d.z};
    float D = h.magnitude();
    float g = Physics2D::gravity().magnitude();
    float a = angle * Mathf::Deg2Rad;
    float cosA = std::cos(a);
    // Comes from solving y = x tan a - g x² / (2 v² cos² a) for v, and is positive only while the
    // point lies below the launch line, d.y < D tan a. At 45 degrees with D 10, d.y 0 and g 9.81
    // it is 14.14, which gives a speed of about 9.9.
    float under = 2 * D * std::sin(a) - 2 * d.y * cosA;
    if (D <= 0 || cosA <= 0 || under <= 0 || g <= 0) return false;
    currentAngle = angle;
    currentSpeed = D * std::sqrt(g) * std::sqrt(1 / cosA) / std::sqrt(under);
    shootDir = h;
    return true;
}

void EnemyCurveShootingBehavior::Tilt() {
    // Turning a leftward direction up takes a negative angle: (-10, 0) at 45 degrees becomes
    // (-0.71, 0.71). Expects the flat shootDir that SetShootposition leaves; a second call would
    // tilt it twice.
    float a = (shootDir.x >= 0 ? currentAngle : -currentAngle) * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    shootDir = Unit({shootDir.x * c - shootDir.y * s, shootDir.x * s + shootDir.y * c, shootDir.z});
}

std::vector<Vector3> EnemyCurveShootingBehavior::SetShootOnPath(Vector3 p, float angle) {
    if (!SetShootposition(p, angle)) return {};
    Vector3 from = shootPoint->position();
    float D = Vector3{p.x - from.x, 0, p.z - from.z}.magnitude();
    float g = Physics2D::gravity().magnitude();
    float a = angle * Mathf::Deg2Rad;
    bool left = p.x < from.x;
    std::vector<Vector3> path;
    path.reserve(kPathSegments + 1);
    for (int i = 0; i <= kPathSegments; ++i) {
        // With D 10 the points lie 0.75 apart and end at 15, so the target falls between points 13
        // (9.75) and 14 (10.5).
        float x = D / kPathSegments * kPathReach * static_cast<float>(i);
        float t = x / (std::cos(a) * currentSpeed);
        float y = std::sin(a) * currentSpeed * t - g / 2 * t * t;
        path.push_back({left ? from.x - x : from.x + x, from.y + y, 0});
    }
    return path;
}

Vector3 EnemyCurveShootingBehavior::MissPoint(const Transform* target) const {
    Vector3 p = target->position();
    float mine = transform()->position().x;
    // A point no higher than shootPoint stays below the launch line of an upward angle, so a high
    // target can still be missed with a real arc.
    if (shootPoint) p.y = std::min(p.y, shootPoint->position().y);
    float r = Random::Range(kMinMissDistance, missSpreadValue * std::fabs(p.x - mine));
    p.x = p.x < mine ? p.x + r : p.x - r;
    return p;
}

bool EnemyCurveShootingBehavior::PrepareToShoot(Transform* target, Collider2D*, bool isMiss,
                                                float prepareTime) {
    if (IsDead()) return false;
    if (!target) return true;
    myTargetPosition = isMiss ? MissPoint(target) : HitPoint(target);
    // Without an arc the shooter keeps its rotation but still plays the animation and keeps its
    // turn; OnShootAction tries again.
    if (SetShootposition(myTargetPosition, shootAngel)) {
        Tilt();
        SetRotation(shootDir, prepareTime);
    }
    PlayPrepareAnimation();
    return true;
}

void EnemyCurveShootingBehavior::OnShootAction() {
    std::vector<Vector3> path = SetShootOnPath(myTargetPosition, shootAngel);
    if (path.empty()) {
        Log::Warning("[EnemyCurveShooting] '" + gameObject()->name() +
                     "' cannot lob to its target from below its launch line; the shot is held.");
        return;
    }
    // SetShootOnPath has made shootDir flat again, so it needs a new tilt before the projectile is
    // spawned.
    Tilt();
    if (GameObject* shot = SpawnProjectile()) {
        if (auto* bullet = shot->GetComponent<IBullet>())
            bullet->ShootOnPath(path, bulletMoveSpeed);
    }
}

void EnemyCurveShootingBehavior::Reflect(TypeBuilder<EnemyCurveShootingBehavior>& b) {
    b.Base<EnemyBaseShootingBehavior>()
        .Field("shootAngel", &EnemyCurveShootingBehavior::shootAngel)
        .Field("bulletMoveSpeed", &EnemyCurveShootingBehavior::bulletMoveSpeed);
}
