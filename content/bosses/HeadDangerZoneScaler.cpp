#include "content/bosses/HeadDangerZoneScaler.h"

#include "content/bosses/BossRockCollDetector.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void HeadDangerZoneScaler::StartScaleToPlayer(std::function<void()> callback) {
    onScaledCallback = std::move(callback);
    scale = true;
}

void HeadDangerZoneScaler::Update() {
    if (scale) Grow(GrowthPerFrame);
}

void HeadDangerZoneScaler::OnTriggerEnter2D(Collider2D* other) {
    if (!scale || !other || !BossRockCollDetector::IsPlayer(other->gameObject())) return;
    scale = false;
    // Just past the hero, so that he has to move to leave it.
    Grow(FinalGrowth);
    std::function<void()> callback = std::move(onScaledCallback);
    onScaledCallback = nullptr;
    if (callback) callback();
}

void HeadDangerZoneScaler::Grow(float by) {
    Vector3 s = transform()->localScale();
    s.x += by;
    transform()->SetLocalScale(s);
    // A hero at rest sleeps: the growing zone must stay awake to reach him.
    if (auto* body = GetComponent<Rigidbody2D>()) body->WakeUp();
}

void HeadDangerZoneScaler::Reflect(TypeBuilder<HeadDangerZoneScaler>& b) {
    b.Field("scale", &HeadDangerZoneScaler::scale);
}
