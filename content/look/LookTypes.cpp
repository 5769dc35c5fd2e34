/*
 * Registers the camera shake, ground and background components, each under a string equal to its
 * class name. A new component of this kind needs its own line here.
 */
#include "content/look/LookTypes.h"

#include "content/look/CameraShake.h"
#include "content/look/GroundHitEffectManager.h"
#include "content/look/GroundVisualsUpdater.h"
#include "content/look/LevelBackgroundManager.h"
#include "engine/data/Reflect.h"

void RegisterLookTypes(TypeRegistry& registry) {
    registry.Register<CameraShake>("CameraShake");
    registry.Register<GroundHitEffectManager>("GroundHitEffectManager");
    registry.Register<GroundVisualsUpdater>("GroundVisualsUpdater");
    registry.Register<LevelBackgroundManager>("LevelBackgroundManager");
}
