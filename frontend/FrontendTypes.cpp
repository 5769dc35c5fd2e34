#include "frontend/FrontendTypes.h"

#include "engine/core/TypeRegistry.h"
#include "frontend/achievements/AchievementsTypes.h"

void RegisterFrontendTypes(TypeRegistry& registry) {
    RegisterAchievementsTypes(registry);
}
