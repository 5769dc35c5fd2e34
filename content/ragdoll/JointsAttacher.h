#pragma once
#include "engine/core/Core.h"

class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;

// Ties bodies to parentBody with distance joints on parentBody's object (spikes and glue).
class JointsAttacher {
public:
    float maxJointDistance = 0;
    float distanceScale = 1;
    Ref<Rigidbody2D> parentBody;

    JointsAttacher(float maxJointDistance, float distanceScale, Rigidbody2D* parentBody);

    // The joint is anchored at the point of parentBody's colliders nearest to collider (plus
    // offset, in parentBody's local space) and holds the distance between the two bodies
    // × distanceScale, at most maxJointDistance. Null without either body.
    DistanceJoint2D* AttachBody(Rigidbody2D* body, Collider2D* collider);
    DistanceJoint2D* AttachBody(Rigidbody2D* body, Collider2D* collider, Vector2 offset);
};
