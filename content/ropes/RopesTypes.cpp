#include "content/ropes/RopesTypes.h"

#include "content/ropes/Rope.h"
#include "engine/core/TypeRegistry.h"

void RegisterRopesTypes(TypeRegistry& registry) {
    registry.Register<Rope>("Rope");
}
