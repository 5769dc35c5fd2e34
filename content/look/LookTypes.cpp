#include "content/look/LookTypes.h"

#include "content/look/CameraShake.h"
#include "content/look/GroundHitEffectManager.h"
#include "engine/data/Reflect.h"

void RegisterLookTypes(TypeRegistry& registry) {
    registry.Register<CameraShake>("CameraShake");
    registry.Register<GroundHitEffectManager>("GroundHitEffectManager");
}
