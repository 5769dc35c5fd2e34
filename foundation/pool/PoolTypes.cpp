/*
 * Registers the pool's three reflected types under their class names, so that the type registry
 * knows them by those strings.
 */
#include "foundation/pool/PoolTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/pool/PoolReturner.h"
#include "foundation/pool/PrefabInstance.h"
#include "foundation/pool/PrefabsFactory.h"

void RegisterPoolTypes(TypeRegistry& registry) {
    registry.Register<PrefabInstance>("PrefabInstance");
    registry.Register<PrefabsFactory>("PrefabsFactory");
    registry.Register<PoolReturner>("PoolReturner");
}
