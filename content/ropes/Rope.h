#pragma once
#include "engine/core/Core.h"

class Rigidbody2D;

// A chain of jointed segments. Only the cut the projectiles call is declared so far.
class Rope : public MonoBehaviour {
public:
    // segment: the transform of the segment met; cutBy: the cutting projectile's body.
    void CutRopeOnSegment(Transform* segment, Rigidbody2D* cutBy);
};
