#include "content/props/PropsTypes.h"

#include "content/props/AppearingPhysicalObject.h"
#include "content/props/BalloonBehaviour.h"
#include "content/props/CollectibleCoinBehaviour.h"
#include "content/props/DespawningBlockBehaviour.h"
#include "content/props/Glue.h"
#include "content/props/GuidewayWalker.h"
#include "content/props/MoleController.h"
#include "content/props/PhysicalObjectBehaviour.h"
#include "content/props/PropsTimeTrigger.h"
#include "content/props/RemovableBlockade.h"
#include "content/props/SpawningBlockBehaviour.h"
#include "content/props/TimeTrigger.h"
#include "engine/core/TypeRegistry.h"

void RegisterPropsTypes(TypeRegistry& registry) {
    registry.Register<AppearingPhysicalObject>("AppearingPhysicalObject");
    registry.Register<BalloonBehaviour>("BalloonBehaviour");
    registry.Register<CollectibleCoinBehaviour>("CollectibleCoinBehaviour");
    registry.Register<DespawningBlockBehaviour>("DespawningBlockBehaviour");
    registry.Register<Glue>("Glue");
    registry.Register<GuidewayWalker>("GuidewayWalker");
    registry.Register<MoleController>("MoleController");
    registry.Register<PhysicalObjectBehaviour>("PhysicalObjectBehaviour");
    registry.Register<PropsTimeTrigger>("PropsTimeTrigger");
    registry.Register<RemovableBlockade>("RemovableBlockade");
    registry.Register<SpawningBlockBehaviour>("SpawningBlockBehaviour");
    registry.Register<TimeTrigger>("TimeTrigger");
}
