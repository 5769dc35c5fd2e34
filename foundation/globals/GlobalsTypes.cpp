#include "foundation/globals/GlobalsTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/globals/Globals.h"

void RegisterGlobalsTypes(TypeRegistry& registry) {
    registry.Register<Globals>("Globals");
}
