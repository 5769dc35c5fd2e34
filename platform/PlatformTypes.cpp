#include "platform/PlatformTypes.h"

void RegisterPlatformTypes(TypeRegistry& registry) {}
