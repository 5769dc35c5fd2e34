/*
 * Registers the front end's types by handing one registry to the achievements, menu and skins
 * registrations in turn.
 */
#include "frontend/FrontendTypes.h"

#include "engine/core/TypeRegistry.h"
#include "frontend/achievements/AchievementsTypes.h"
#include "frontend/menu/MenuTypes.h"
#include "frontend/skins/SkinsTypes.h"

void RegisterFrontendTypes(TypeRegistry& registry) {
    RegisterAchievementsTypes(registry);
    RegisterMenuTypes(registry);
    RegisterSkinsTypes(registry);
}
