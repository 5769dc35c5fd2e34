/*
 * Moves the camera in straight runs inside a shrinking disc. Two game events start a shake, each
 * with its own range, time and speed; these are copied into the actual values, and any running
 * coroutine is replaced. The coroutine then moves the camera once a frame until the time is up.
 */
#include "content/look/CameraShake.h"

#include "content/look/LevelBackgroundManager.h"
#include "engine/data/Reflect.h"
#include "foundation/events/GameActions.h"

namespace {
Vector2 InsideUnitCircle() {
    // Rejection keeps the points even over the disc.
    for (;;) {
        // Points in the corners of the square are thrown away, about 21% of them, so the loop
        // seldom needs more than a few tries.
        Vector2 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}
}  // namespace

void CameraShake::Awake() {
    GameActions::OnExplosionBoxDestroyed.Add(this, &CameraShake::StartShakeStandard);
    GameActions::OnArquebuzShoot.Add(this, &CameraShake::StartShakeSmall);
    // Read once, before any shake, so a shake that interrupts another still ends at the true
    // resting place.
    startPos = transform()->position();
    if (background) backgroundTransform = background->transform();
}

void CameraShake::OnDestroy() {
    GameActions::OnExplosionBoxDestroyed.Remove(this, &CameraShake::StartShakeStandard);
    GameActions::OnArquebuzShoot.Remove(this, &CameraShake::StartShakeSmall);
}

void CameraShake::StartShakeStandard() {
    StartShake(shakeRange, shakeTime, shakeSpeed);
}

void CameraShake::StartShakeSmall() {
    StartShake(smallShakeRange, smallShakeTime, smallShakeSpeed);
}

void CameraShake::StartShake(float range, float time, float speed) {
    actualShakeRange = range;
    actualShakeTime = time;
    actualShakeSpeed = speed;
    // The new shake goes on from wherever the old one left the camera.
    StopCoroutine(shakeRoutine_);
    // Set before the routine starts: with a shake time of 0 it ends inside StartCoroutine and
    // clears the flag, which a later assignment would wrongly set again.
    shaking_ = true;
    shakeRoutine_ = StartCoroutine(Shake());
}

Routine CameraShake::Shake() {
    auto flat = [this] {
        Vector3 p = transform()->position();
        return Vector2{p.x, p.y};
    };
    Vector2 d = (InsideUnitCircle() * actualShakeRange - flat()).normalized();
    float t = 0;
    for (;;) {
        // The test for zero also guards the division below.
        if (t > actualShakeTime || actualShakeTime <= 0) {
            MoveCamera(startPos);
            shaking_ = false;
            co_return;
        }
        // The radius falls linearly: range 0.4 and time 2 give 0.3 at t = 0.5. A camera at or
        // beyond it turns towards a random point of the smaller disc, which brings it back
        // inwards.
        float r = (1 - t / actualShakeTime) * actualShakeRange;
        if (flat().magnitude() >= r) d = (InsideUnitCircle() * r - flat()).normalized();
        Vector3 p = transform()->position();
        float step = actualShakeSpeed * Time::deltaTime();
        MoveCamera({p.x + d.x * step, p.y + d.y * step, p.z});
        co_await NextFrame();
        t += Time::deltaTime();
    }
}

void CameraShake::MoveCamera(Vector3 p) {
    transform()->SetPosition(p);
    // The background follows in x and y only and is held at z = 0, whatever the camera's depth.
    if (backgroundTransform) backgroundTransform->SetPosition({p.x, p.y, 0});
}

void CameraShake::Reflect(TypeBuilder<CameraShake>& b) {
    using C = CameraShake;
    b.Field("shakeRange", &C::shakeRange)
        .Field("shakeTime", &C::shakeTime)
        .Field("shakeSpeed", &C::shakeSpeed)
        .Field("smallShakeRange", &C::smallShakeRange)
        .Field("smallShakeTime", &C::smallShakeTime)
        .Field("smallShakeSpeed", &C::smallShakeSpeed)
        .Field("background", &C::background);
    b.Method("StartShakeStandard", &C::StartShakeStandard)
        .Method("StartShakeSmall", &C::StartShakeSmall);
}
