/*
 * Flies a pack to a ragdoll and removes it on arrival, while liveCount_ tracks the packs in
 * existence. Initialize takes the start from the pack's current position, so the pack must be
 * placed before that call.
 */
#include "content/enemies/HealthPack.h"

#include <algorithm>

#include "content/ragdoll/Ragdoll2D.h"
#include "engine/data/Reflect.h"

void HealthPack::Awake() {
    ++liveCount_;
}

void HealthPack::OnDestroy() {
    --liveCount_;
}

void HealthPack::Initialize(Ragdoll2D* ragdoll) {
    target = ragdoll;
    startPos = transform()->position();
    initialDistance = ragdoll ? Vector2::Distance(startPos, ragdoll->transform()->position()) : 0;
}

void HealthPack::Update() {
    // A ragdoll that went (a referee that vanished) would keep the pack, and the stage, waiting.
    if (!target || initialDistance <= currentDist) {
        Object::Destroy(gameObject());
        return;
    }
    Vector2 end = target->transform()->position();
    float t = std::clamp(currentDist / initialDistance, 0.0f, 1.0f);
    // The end is read anew each frame, so the pack follows a moving ragdoll, but the flight time
    // stays fixed: distance 10 at speed 5 takes 2 seconds however far the ragdoll moves.
    Vector2 at = startPos + (end - startPos) * t;
    transform()->SetPosition({at.x, at.y, 0});
    currentDist += Time::deltaTime() * flightSpeed;
    transform()->Rotate(rotationSpeed * Time::deltaTime());
}

void HealthPack::Reflect(TypeBuilder<HealthPack>& b) {
    b.Field("flightSpeed", &HealthPack::flightSpeed)
        .Field("rotationSpeed", &HealthPack::rotationSpeed);
}
