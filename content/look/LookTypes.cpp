#include "content/look/LookTypes.h"

#include "content/look/GroundHitEffectManager.h"
#include "content/look/LevelBackgroundManager.h"
#include "engine/data/Reflect.h"

void RegisterLookTypes(TypeRegistry& registry) {
    registry.Register<GroundHitEffectManager>("GroundHitEffectManager");
    registry.Register<LevelBackgroundManager>("LevelBackgroundManager");
}
