#include "content/props/PropsTypes.h"

#include "content/props/CollectibleCoinBehaviour.h"
#include "content/props/GuidewayWalker.h"
#include "engine/core/TypeRegistry.h"

void RegisterPropsTypes(TypeRegistry& registry) {
    registry.Register<CollectibleCoinBehaviour>("CollectibleCoinBehaviour");
    registry.Register<GuidewayWalker>("GuidewayWalker");
}
