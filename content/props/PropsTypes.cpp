/*
 * Hands the registry the enums and component classes of the level props under the names written
 * here. RegisterPropsTypes keeps no state: it registers two walker enums with their name tables
 * and then the classes, with one call per class. The includes supply the class definitions that
 * the template calls are instantiated with.
 */
#include "content/props/PropsTypes.h"

#include "content/props/AppearingPhysicalObject.h"
#include "content/props/BalloonBehaviour.h"
#include "content/props/ButtonBehaviour.h"
#include "content/props/CirclePathCreator.h"
#include "content/props/CollectibleCoinBehaviour.h"
#include "content/props/DespawningBlockBehaviour.h"
#include "content/props/Glue.h"
#include "content/props/GravityFieldAnimation.h"
#include "content/props/GravityFieldBehaviour.h"
#include "content/props/Guideway.h"
#include "content/props/GuidewayAnimation.h"
#include "content/props/GuidewayPlatformAnimation.h"
#include "content/props/GuidewayWalker.h"
#include "content/props/Lever.h"
#include "content/props/LeverHandleTrigger.h"
#include "content/props/MagnetBehaviour.h"
#include "content/props/MoleController.h"
#include "content/props/PhysicalObjectBehaviour.h"
#include "content/props/PillarBehaviour.h"
#include "content/props/PinnedPhysicalObject.h"
#include "content/props/PlatformBehaviour.h"
#include "content/props/PropsTimeTrigger.h"
#include "content/props/RemovableBlockade.h"
#include "content/props/SpawningBlockBehaviour.h"
#include "content/props/Sprinkler.h"
#include "content/props/TimeTrigger.h"
#include "content/props/TimedButton.h"
#include "content/props/TrampolineBehaviour.h"
#include "content/props/TrampolineTovrin.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Reflect.h"

// A new prop needs both its include above and a Register call here; including its header alone
// adds nothing to the registry.
void RegisterPropsTypes(TypeRegistry& registry) {
    // Each pair ties a written name to an enumerator. The name is a plain string, so renaming the
    // enumerator in C++ leaves the text as it was, and an enumerator added to the type has no name
    // here until it is listed.
    registry.RegisterEnum<WalkerMoveType>({{"OneShot", WalkerMoveType::OneShot},
                                           {"Reverse", WalkerMoveType::Reverse},
                                           {"Loop", WalkerMoveType::Loop}});
    registry.RegisterEnum<WalkerMoveDirection>({{"Forward", WalkerMoveDirection::Forward},
                                                {"Stop", WalkerMoveDirection::Stop},
                                                {"Backwards", WalkerMoveDirection::Backwards}});
    // The template argument picks the class and the string gives its name. The compiler does not
    // compare the two, so a copied line with just one of them changed still builds and puts a
    // class under another's name.
    registry.Register<AppearingPhysicalObject>("AppearingPhysicalObject");
    registry.Register<BalloonBehaviour>("BalloonBehaviour");
    registry.Register<TrampolineBehaviour>("TrampolineBehaviour");
    // Separate from TrampolineBehaviour above: this class swaps sprites when something enters its
    // trigger, while that one throws the hero's ragdoll on a collision.
    registry.Register<TrampolineTovrin>("TrampolineTovrin");
    registry.Register<GravityFieldAnimation>("GravityFieldAnimation");
    registry.Register<GravityFieldBehaviour>("GravityFieldBehaviour");
    registry.Register<CirclePathCreator>("CirclePathCreator");
    registry.Register<MagnetBehaviour>("MagnetBehaviour");
    registry.Register<Guideway>("Guideway");
    registry.Register<CollectibleCoinBehaviour>("CollectibleCoinBehaviour");
    registry.Register<DespawningBlockBehaviour>("DespawningBlockBehaviour");
    registry.Register<Glue>("Glue");
    registry.Register<GuidewayWalker>("GuidewayWalker");
    registry.Register<MoleController>("MoleController");
    registry.Register<PhysicalObjectBehaviour>("PhysicalObjectBehaviour");
    // Not interchangeable with TimeTrigger below: this one repeats a single event at an interval,
    // while TimeTrigger alternates two events.
    registry.Register<PropsTimeTrigger>("PropsTimeTrigger");
    registry.Register<RemovableBlockade>("RemovableBlockade");
    registry.Register<SpawningBlockBehaviour>("SpawningBlockBehaviour");
    registry.Register<TimeTrigger>("TimeTrigger");
    registry.Register<GuidewayAnimation>("GuidewayAnimation");
    registry.Register<GuidewayPlatformAnimation>("GuidewayPlatformAnimation");
    registry.Register<Lever>("Lever");
    registry.Register<LeverHandleTrigger>("LeverHandleTrigger");
    registry.Register<PillarBehaviour>("PillarBehaviour");
    registry.Register<PlatformBehaviour>("PlatformBehaviour");
    registry.Register<PinnedPhysicalObject>("PinnedPhysicalObject");
    registry.Register<ButtonBehaviour>("ButtonBehaviour");
    registry.Register<TimedButton>("TimedButton");
    registry.Register<Sprinkler>("Sprinkler");
}
