/*
 * Fixes the target once in Awake and then moves towards it every frame, so a counter that moves
 * later is not followed. stopMovment marks the end of the flight, whether by arrival or for lack
 * of a target.
 */
#include "level/bonus/CoinTrail.h"

#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "level/bonus/CoinsCounter.h"

namespace {
// Returns the target itself on the last step, so the caller can test arrival by equality. With 2
// units to go and a limit of 0.5, it covers a quarter of the way.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 to = target - current;
    float distance = to.magnitude();
    if (distance <= maxDelta || distance == 0) return target;
    return current + to * (maxDelta / distance);
}
}  // namespace

void CoinTrail::Awake() {
    CounterTransform = FindObjectOfType<CoinsCounter>();
    TrailParticles = GetComponentInChildren<ParticleSystem>(true);
    Camera* camera = Camera::main();
    if (!CounterTransform || !camera) {
        Log::Warning("CoinTrail: no coin counter or main camera to fly to; the trail is removed");
        stopMovment = true;
        Destroy(gameObject());
        return;
    }
    // A counter on an overlay canvas sits at its screen point.
    Vector3 onScreen = CounterTransform->transform()->position();
    destination = camera->ScreenToWorldPoint({onScreen.x, onScreen.y, 0});
    // The trail stays in its own plane.
    destination.z = transform()->position().z;
    transform()->Rotate(Random::Range(-45.0f, 45.0f));
    // Varies the speed from trail to trail: the default 0.5 becomes 0.3 to 0.7.
    maxDistanceDelta += Random::Range(-0.2f, 0.2f);
}

void CoinTrail::Update() {
    if (stopMovment) return;
    Vector3 at = MoveTowards(transform()->position(), destination, maxDistanceDelta);
    transform()->SetPosition(at);
    if (at != destination) return;
    // Only new particles stop; those already out have FadeOutTime to die away before the object
    // goes.
    if (TrailParticles) TrailParticles->emission.enabled = false;
    Destroy(gameObject(), FadeOutTime);
    stopMovment = true;
}

void CoinTrail::Reflect(TypeBuilder<CoinTrail>& b) {
    b.Field("maxDistanceDelta", &CoinTrail::maxDistanceDelta);
}
