/*
 * Enters the platform layer's one component type, the on-screen joystick, in the registry.
 */
#include "platform/PlatformTypes.h"

#include "engine/core/TypeRegistry.h"
#include "platform/joystick/OnScreenJoystick.h"

void RegisterPlatformTypes(TypeRegistry& registry) {
    registry.Register<OnScreenJoystick>("OnScreenJoystick");
}
