/*
 * Enters each hazard component in the caller's registry under its class name. The names are plain
 * strings, separate from the C++ identifiers, so renaming a class does not change its registered
 * name until the string here is edited too.
 */
#include "content/hazards/HazardsTypes.h"

#include "content/hazards/ElectricWall.h"
#include "content/hazards/ElectricWallSegment.h"
#include "content/hazards/LaserBehaviour.h"
#include "content/hazards/LaserEffector.h"
#include "content/hazards/Saw.h"
#include "content/hazards/SawCallback.h"
#include "content/hazards/Spikes.h"
#include "content/hazards/SpikesEffector.h"
#include "engine/core/TypeRegistry.h"

void RegisterHazardsTypes(TypeRegistry& registry) {
    registry.Register<LaserEffector>("LaserEffector");
    registry.Register<LaserBehaviour>("LaserBehaviour");
    registry.Register<ElectricWall>("ElectricWall");
    registry.Register<ElectricWallSegment>("ElectricWallSegment");
    registry.Register<SpikesEffector>("SpikesEffector");
    registry.Register<Spikes>("Spikes");
    registry.Register<SawCallback>("SawCallback");
    registry.Register<Saw>("Saw");
}
