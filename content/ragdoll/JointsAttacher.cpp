/*
 * Adds one distance joint to the parent body's object per call, finds its anchor on the parent's
 * surface and fixes its length from the gap between the bodies.
 */
#include "content/ragdoll/JointsAttacher.h"

#include <algorithm>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

JointsAttacher::JointsAttacher(float maxJointDistance, float distanceScale, Rigidbody2D* parentBody)
    : maxJointDistance(maxJointDistance), distanceScale(distanceScale), parentBody(parentBody) {}

DistanceJoint2D* JointsAttacher::AttachBody(Rigidbody2D* body, Collider2D* collider) {
    return AttachBody(body, collider, Vector2{});
}

DistanceJoint2D* JointsAttacher::AttachBody(Rigidbody2D* body, Collider2D* collider,
                                            Vector2 offset) {
    Rigidbody2D* parent = parentBody.get();
    if (!parent || !body) {
        Log::Error("JointsAttacher: a joint needs both bodies.");
        return nullptr;
    }
    auto* joint = parent->gameObject()->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(body);
    // Switched off so that the length set below is not replaced by an automatic one.
    joint->SetAutoConfigureDistance(false);
    // The parent's own position serves as the anchor when there is no collider or the distance
    // query is not valid.
    Vector2 nearest = parent->position();
    if (collider) {
        ColliderDistance2D closest = parent->Distance(collider);
        if (closest.isValid) nearest = closest.pointA;
    }
    joint->SetAnchor(Vector2(parent->transform()->InverseTransformPoint(nearest)) + offset);
    float apart = Vector2::Distance(parent->position(), body->position()) * distanceScale;
    // Bodies 4 apart with a scale of 0.5 give 2; a maxJointDistance of 1.5 then cuts that to 1.5.
    joint->SetDistance(std::min(apart, maxJointDistance));
    return joint;
}
