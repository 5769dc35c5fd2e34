#include "foundation/globals/GlobalsTypes.h"

#include "foundation/globals/Globals.h"

void RegisterGlobalsTypes(TypeRegistry& registry) {
    registry.Register<Globals>("Globals");
}
