/*
 * Enters the popup component, the no-internet panel, in the type registry.
 */
#include "services/popups/PopupsTypes.h"

#include "engine/data/Reflect.h"
#include "services/popups/UI_NoInternetPanel.h"

void RegisterPopupsTypes(TypeRegistry& registry) {
    registry.Register<UI_NoInternetPanel>("UI_NoInternetPanel");
}
