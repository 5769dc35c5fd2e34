#pragma once
#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

// Spawns the age's dust where a projectile strikes the ground. Only what the projectiles call
// is declared so far.
class GroundHitEffectManager : public MonoBehaviour {
public:
    // The first copy of the run, or null.
    static GroundHitEffectManager* instance() { return instance_.get().get(); }

    void Awake() override;
    // rotation: degrees about z.
    void HitGround(Vector3 position, float rotation);

private:
    static inline PerRun<Ref<GroundHitEffectManager>> instance_{Ref<GroundHitEffectManager>()};
};
