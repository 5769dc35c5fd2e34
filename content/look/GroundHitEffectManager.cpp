#include "content/look/GroundHitEffectManager.h"

void GroundHitEffectManager::Awake() {
    if (!instance()) instance_ = Ref<GroundHitEffectManager>(this);
}

void GroundHitEffectManager::HitGround(Vector3, float) {}
