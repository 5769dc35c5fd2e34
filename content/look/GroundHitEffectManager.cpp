/*
 * Keeps one instance alive across scenes and spawns the chosen ground effect at a strike.
 * SetAgeEffect has to reach the kept instance, since a copy that destroys itself takes its own
 * choice with it.
 */
#include "content/look/GroundHitEffectManager.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"

void GroundHitEffectManager::Awake() {
    if (instance() && instance() != this) {
        Object::Destroy(gameObject());
        return;
    }
    // Reached only by the copy that stays; a later one has returned above without touching
    // instance_.
    instance_ = Ref<GroundHitEffectManager>(this);
    Object::DontDestroyOnLoad(gameObject());
}

void GroundHitEffectManager::SetAgeEffect(GameMode mode) {
    currentEffectPrefab =
        mode == GameMode::Prehistory ? prehistoricGroundEffectPrefab : medivalGroundEffectPrefab;
}

void GroundHitEffectManager::HitGround(Vector3 position, float rotation) {
    if (currentEffectPrefab) Instantiate(currentEffectPrefab, position, rotation);
}

void GroundHitEffectManager::Reflect(TypeBuilder<GroundHitEffectManager>& b) {
    using M = GroundHitEffectManager;
    b.Field("prehistoricGroundEffectPrefab", &M::prehistoricGroundEffectPrefab)
        .Field("medivalGroundEffectPrefab", &M::medivalGroundEffectPrefab)
        .Field("currentEffectPrefab", &M::currentEffectPrefab);
}
