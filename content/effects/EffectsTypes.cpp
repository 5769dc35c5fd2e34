/*
 * Enters the effect components and one animator behaviour into the type registry, each under a
 * text name equal to its class name. The content event classes that some of them hold as fields
 * are not registered here.
 */
#include "content/effects/EffectsTypes.h"

#include "content/effects/Collision2DInvoker.h"
#include "content/effects/DestroyObject.h"
#include "content/effects/EffectsSpawner.h"
#include "content/effects/EmmiterFollower.h"
#include "content/effects/EnableOnAwake.h"
#include "content/effects/EventCaller.h"
#include "content/effects/MakeMaterialCopy.h"
#include "content/effects/ParticleDetacher.h"
#include "content/effects/ParticleTriger.h"
#include "content/effects/SelectRandomAnimation.h"
#include "content/effects/SpriteDisapearer.h"
#include "content/effects/Vector2Event.h"
#include "content/effects/VisualsSetter.h"
#include "engine/data/Reflect.h"

void RegisterEffectsTypes(TypeRegistry& registry) {
    // This one derives from StateMachineBehaviour, not MonoBehaviour, yet goes through the same
    // call.
    registry.Register<SelectRandomAnimation>("SelectRandomAnimation");
    registry.Register<SpriteDisapearer>("SpriteDisapearer");
    registry.Register<EventCaller>("EventCaller");
    registry.Register<MakeMaterialCopy>("MakeMaterialCopy");
    registry.Register<ParticleDetacher>("ParticleDetacher");
    registry.Register<ParticleTriger>("ParticleTriger");
    // The component that sends a vector, not the event class it holds, which is
    // Vector2MotoroEvent. The names are easily mixed up.
    registry.Register<Vector2Event>("Vector2Event");
    registry.Register<VisualsSetter>("VisualsSetter");
    registry.Register<EmmiterFollower>("EmmiterFollower");
    registry.Register<Collision2DInvoker>("Collision2DInvoker");
    registry.Register<DestroyObject>("DestroyObject");
    // The one type in this list without a Reflect of its own, as it has no fields or methods to
    // expose.
    registry.Register<EnableOnAwake>("EnableOnAwake");
    registry.Register<EffectsSpawner>("EffectsSpawner");
}
