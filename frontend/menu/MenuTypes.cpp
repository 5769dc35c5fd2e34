/*
 * Registers the main menu's component, the one type this folder adds to the registry.
 */
#include "frontend/menu/MenuTypes.h"

#include "engine/core/TypeRegistry.h"
#include "frontend/menu/MainMenuController.h"

void RegisterMenuTypes(TypeRegistry& registry) {
    registry.Register<MainMenuController>("MainMenuController");
}
