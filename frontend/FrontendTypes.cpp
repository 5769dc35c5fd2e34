#include "frontend/FrontendTypes.h"

#include "engine/core/TypeRegistry.h"
#include "frontend/achievements/AchievementsTypes.h"
#include "frontend/skins/SkinsManager.h"

void RegisterFrontendTypes(TypeRegistry& registry) {
    RegisterAchievementsTypes(registry);
    registry.Register<Skins::SkinsManager>("Skins.SkinsManager");
}
