#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"
#include "foundation/globals/GameMode.h"

class Prefab;

// Spawns the age's dust where a projectile strikes the ground. The level controller creates a
// copy at every level start and then sets the age's effect; the first copy of the run is kept
// across scenes and later copies remove themselves.
class GroundHitEffectManager : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> prehistoricGroundEffectPrefab;
    std::shared_ptr<Prefab> medivalGroundEffectPrefab;
    // The template in use; may be empty.
    std::shared_ptr<Prefab> currentEffectPrefab;

    // The first copy of the run, or null.
    static GroundHitEffectManager* instance() { return instance_.get().get(); }

    void Awake() override;
    // The prehistoric effect for Prehistory, the medieval one for every other age.
    void SetAgeEffect(GameMode mode);
    // rotation: degrees about z. Nothing without a current effect.
    void HitGround(Vector3 position, float rotation);

    static void Reflect(TypeBuilder<GroundHitEffectManager>& b);

private:
    static inline PerRun<Ref<GroundHitEffectManager>> instance_{Ref<GroundHitEffectManager>()};
};
