/*
 * Advances a distance along a Guideway each physics step and moves the body to the matching world
 * point. Start places the object and sets the first direction; FixedUpdate then computes the next
 * distance, applies the end rule of moveType, stores the result, moves the body and calls the
 * listeners. distTraveled and moveDirection carry the state between steps, so changing direction
 * or speed takes effect at the next step.
 */
#include "content/props/GuidewayWalker.h"

#include <algorithm>
#include <cmath>

#include "content/props/Guideway.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// A critically damped spring towards target, its rate carried in velocity and capped at
// maxSpeed units per second.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits speed by pulling the target closer. With maxSpeed 2 and smoothTime 1, a target 10
    // units ahead is treated as 2 units ahead.
    float maxChange = maxSpeed * smoothTime;
    float change = Mathf::Clamp(current - target, -maxChange, maxChange);
    float clampedTarget = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0) == (result > target)) {
        // Clearing the rate as well keeps the next step from carrying on past the target.
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

void GuidewayWalker::Awake() {
    rigidbody = GetComponent<Rigidbody2D>();
}

bool GuidewayWalker::HasPath() const {
    return guideway && guideway->PointsCount() > 0;
}

// Moves the transform alone and leaves distTraveled as it was. A startPosition of 0.25 on a path
// of length 8 gives the point at distance 2; z becomes 0.
void GuidewayWalker::UpdateStartPosition() {
    if (!guideway) return;
    Vector2 p = guideway->GetPointAtDistance(startPosition * guideway->MaxDistance());
    transform()->SetPosition(Vector3(p.x, p.y, 0));
}

// Needs the lengths that the guideway's Awake fills; before that MaxDistance is 0 and the guideway
// answers its own position.
void GuidewayWalker::Start() {
    if (guideway) {
        UpdateStartPosition();
        distTraveled = guideway->MaxDistance() * startPosition;
    }
    // Replaces any moveDirection set before Start.
    moveDirection = static_cast<int>(startMoveDirection);
}

void GuidewayWalker::FixedUpdate() {
    if (moveDirection == 0 || !HasPath()) return;
    const float dt = Time::fixedDeltaTime();
    const float max = guideway->MaxDistance();
    // The spring aims at the end the walker is heading for, with speed as its cap; the plain move
    // adds a fixed step, such as 0.1 for speed 5 and a step of 0.02.
    float d = moveSmoothing ? SmoothDamp(distTraveled, moveDirection == 1 ? max : 0.0f,
                                         smoothingVelocity, smoothTime, speed, dt)
                            : distTraveled + speed * dt * static_cast<float>(moveDirection);
    bool jumped = false;
    switch (moveType) {
        case WalkerMoveType::Loop:
            // The spring closes in on an end ever more slowly, so coming within epsilon counts as
            // arriving.
            if (d >= max - epsilon) {
                d = 0;
                jumped = true;
            } else if (d <= epsilon) {
                d = max;
                jumped = true;
            }
            break;
        case WalkerMoveType::Reverse:
            if (d >= max - epsilon || d <= epsilon) {
                moveDirection = -moveDirection;
                // Brings an overshoot back onto the path: at length 10, a step from 9.95 to 10.05
                // lands on 10, and the next one heads back.
                d = Mathf::Clamp(d, 0.0f, max);
            }
            break;
        case WalkerMoveType::OneShot:
            d = Mathf::Clamp(d, 0.0f, max);
            break;
    }
    // Stored before the listeners run, so they read the new distance.
    distTraveled = d;
    Vector2 target = guideway->GetPointAtDistance(d);
    if (rigidbody) {
        // Box2D caps a step's travel at 2 units, so the jump of an open loop back to its
        // start would sweep the body back through the level for several steps: place it.
        if (jumped && !guideway->closedLoop) {
            // Clears the speed so that the body doesn't carry its old motion on from the start. On
            // a closed path both ends are the same point, and the ordinary move below is enough.
            rigidbody->SetVelocity({0, 0});
            rigidbody->SetPosition(target);
        } else {
            rigidbody->MovePosition(target);
        }
    }
    WalkerMoved.Invoke();
}

void GuidewayWalker::Reflect(TypeBuilder<GuidewayWalker>& b) {
    b.Field("guideway", &GuidewayWalker::guideway)
        .Field("moveType", &GuidewayWalker::moveType)
        .Field("speed", &GuidewayWalker::speed)
        .Field("startMoveDirection", &GuidewayWalker::startMoveDirection)
        .Field("startPosition", &GuidewayWalker::startPosition)
        .Field("moveSmoothing", &GuidewayWalker::moveSmoothing)
        .Field("smoothTime", &GuidewayWalker::smoothTime)
        .Field("smoothingVelocity", &GuidewayWalker::smoothingVelocity)
        .Field("moveDirection", &GuidewayWalker::moveDirection)
        .Field("distTraveled", &GuidewayWalker::distTraveled)
        .Method("MoveForward", &GuidewayWalker::MoveForward)
        .Method("MoveBackwards", &GuidewayWalker::MoveBackwards)
        .Method("StopMove", &GuidewayWalker::StopMove)
        .Method("SetSpeed", &GuidewayWalker::SetSpeed)
        .Method("UpdateStartPosition", &GuidewayWalker::UpdateStartPosition);
}
