/*
 * Moves an emitter around a collider's outline, one edge per routine. Awake copies the points and
 * sets ready_ only if there is an edge to walk; FixedUpdate then picks the next point whenever no
 * walk is running and starts Move. The isMoving flag keeps the two in step, so there is one walk
 * at a time.
 */
#include "content/effects/EmmiterFollower.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/physics/PolygonCollider2D.h"

void EmmiterFollower::Awake() {
    if (!Collider) Collider = GetComponent<PolygonCollider2D>();
    // Read once, so later changes to the collider's shape do not alter the path.
    if (Collider) EmmiterPath = Collider->points();
    if (!Emmiter || EmmiterPath.size() < 2) {
        // An outline of fewer than two points has no edge to walk: the emitter stays put.
        Log::Error("EmmiterFollower on '" + name() +
                   "' needs an emitter and a polygon collider of at least two points.");
        return;
    }
    Vector2 first = EmmiterPath[0];
    Emmiter->transform()->SetPosition({first.x, first.y, Emmiter->transform()->position().z});
    previousPoint = first;
    nextPoint = EmmiterPath[1];
    ready_ = true;
}

void EmmiterFollower::FixedUpdate() {
    if (!ready_ || isMoving || !Emmiter) return;
    auto at = std::find(EmmiterPath.begin(), EmmiterPath.end(), previousPoint);
    // After the last point the path wraps to the first, which closes the outline: with 4 points
    // the walk goes 0, 1, 2, 3, 0. A point that is not found also leads back to the first.
    auto next =
        at == EmmiterPath.end() || at + 1 == EmmiterPath.end() ? EmmiterPath.begin() : at + 1;
    nextPoint = *next;
    StartCoroutine(Move(nextPoint));
}

// Routines stop with the object; a walk cut short must not leave the follower stuck.
void EmmiterFollower::OnDisable() {
    // previousPoint moves on only when a walk ends, so after enabling again the same edge starts
    // over from its beginning.
    isMoving = false;
}

Routine EmmiterFollower::Move(Vector2 destination) {
    isMoving = true;
    float t = 0;
    while (t <= 1) {
        if (!Emmiter) co_return;
        Vector2 p = previousPoint + (destination - previousPoint) * std::clamp(t, 0.0f, 1.0f);
        Transform* emitter = Emmiter->transform();
        emitter->SetLocalPosition({p.x, p.y, emitter->localPosition().z});
        // With a step of 0.3, t runs through 0, 0.3, 0.6 and 0.9 and the loop ends at 1.2. The
        // corner itself is then reached at t = 0 of the next edge. At a speed of 0 t never grows
        // and the emitter stays put.
        t += Time::fixedDeltaTime() * EmmiterSpeed;
        co_await NextFrame();
    }
    previousPoint = destination;
    isMoving = false;
}

void EmmiterFollower::Reflect(TypeBuilder<EmmiterFollower>& b) {
    b.Field("Collider", &EmmiterFollower::Collider)
        .Field("Emmiter", &EmmiterFollower::Emmiter)
        .Field("EmmiterSpeed", &EmmiterFollower::EmmiterSpeed);
}
