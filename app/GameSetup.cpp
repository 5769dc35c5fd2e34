/*
 * Fills the given registry with the platform's types first, then the subsystems' types, and
 * installs the services hooks last, after the registration calls have returned.
 */
#include "app/GameSetup.h"

#include "content/ContentTypes.h"
#include "foundation/FoundationTypes.h"
#include "frontend/FrontendTypes.h"
#include "level/LevelTypes.h"
#include "platform/PlatformTypes.h"
#include "services/ServicesTypes.h"

void RegisterGameTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterFoundationTypes(registry);
    RegisterLevelTypes(registry);
    RegisterContentTypes(registry);
    RegisterFrontendTypes(registry);
    RegisterServicesTypes(registry);
    InstallServicesHooks();
}
