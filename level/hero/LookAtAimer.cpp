/*
 * Turns rotateTransform to the aim's world angle and later brings it back to the local angle
 * stored in Awake. Begin and update both go through Turn, but begin first stops a return still
 * running, which would otherwise keep writing its own angle over the aim's. The aim's end either
 * snaps to rest or starts ReturnToRest, which waits and then turns a step each frame.
 */
#include "level/hero/LookAtAimer.h"

#include <cmath>

#include "engine/data/Reflect.h"

namespace {
// The angle moved towards the target by at most maxDelta degrees, the shorter way round.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = Mathf::DeltaAngle(current, target);
    // Within one step the target itself is returned, so the turn lands on it exactly.
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Heading for current + delta keeps the shorter way: from 350 to 10 the delta is 20, so a step
    // of 6 gives 356 instead of going back down through 180.
    return Mathf::MoveTowards(current, current + delta, maxDelta);
}
}  // namespace

void LookAtAimer::Awake() {
    if (!rotateTransform) {
        Log::Error("LookAtAimer on '" + gameObject()->name() + "' has no part to turn.");
        return;
    }
    defaultRotation = rotateTransform->localEulerAngles().z;
}

void LookAtAimer::OnAimBegin(Vector3 point) {
    StopAllCoroutines();
    Turn(point);
}

void LookAtAimer::OnAimUpdate(Vector3 point) {
    Turn(point);
}

void LookAtAimer::OnAimEnd(Vector3) {
    if (!rotateTransform) return;
    if (!animate) {
        rotateTransform->SetLocalEulerAngles({0, 0, defaultRotation});
        return;
    }
    StartCoroutine(ReturnToRest());
}

void LookAtAimer::Turn(Vector3 aim) {
    if (!rotateTransform) return;
    // An aim of (0, 1) gives 90 degrees, which becomes -90 for a mirrored part.
    float angle = std::atan2(aim.y, aim.x) * Mathf::Rad2Deg;
    // A mirrored part points the other way along its own x axis.
    if (rotateTransform->lossyScale().x <= 0) angle -= 180;
    rotateTransform->SetEulerAngles({0, 0, angle});
}

Routine LookAtAimer::ReturnToRest() {
    float angle = rotateTransform->localEulerAngles().z;
    const float rest = defaultRotation;
    co_await WaitForSeconds{animDelay};
    // The part is tested again after every wait, because it may be gone by the time the coroutine
    // resumes.
    while (rotateTransform && std::fabs(Mathf::DeltaAngle(angle, rest)) > RestTolerance) {
        angle = MoveTowardsAngle(angle, rest, ReturnSpeed * Time::deltaTime());
        rotateTransform->SetLocalEulerAngles({0, 0, angle});
        co_await NextFrame{};
    }
    // Also covers a part that started within RestTolerance, for which the loop never runs.
    if (rotateTransform) rotateTransform->SetLocalEulerAngles({0, 0, rest});
}

void LookAtAimer::Reflect(TypeBuilder<LookAtAimer>& b) {
    b.Field("rotateTransform", &LookAtAimer::rotateTransform)
        .Field("animate", &LookAtAimer::animate)
        .Field("animDelay", &LookAtAimer::animDelay);
}
