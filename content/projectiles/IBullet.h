#pragma once
#include <vector>

#include "engine/core/Core.h"

// Everything launched through one call: the hero's bullet, the arquebus pellet, the grenade,
// the spear, the chair, and the enemies' shots. Only the spear follows a path; the others log a
// not-implemented error and do nothing.
class IBullet : public MonoBehaviour {
public:
    // What the vector means depends on the projectile: a velocity before the projectile's
    // speed factor, or an impulse.
    virtual void Shoot(Vector3 direction) = 0;
    virtual void ShootOnPath(const std::vector<Vector3>& movePath, float moveSpeed) = 0;

protected:
    void ReportShootOnPathNotImplemented() const;
};
