#include "content/look/LookTypes.h"

#include "content/look/GroundHitEffectManager.h"
#include "engine/core/TypeRegistry.h"

void RegisterLookTypes(TypeRegistry& registry) {
    registry.Register<GroundHitEffectManager>("GroundHitEffectManager");
}
