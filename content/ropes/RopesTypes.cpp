/*
 * Enters the rope components and their two enums in the type registry, each under a string name.
 * The enum lists pair every spelling with its value, so a new enumerator needs a line here as
 * well.
 */
#include "content/ropes/RopesTypes.h"

#include "content/ropes/Body.h"
#include "content/ropes/BodyRigid.h"
#include "content/ropes/DynamicRope.h"
#include "content/ropes/DynamicRopeLineRenderer.h"
#include "content/ropes/LineOverflowMode.h"
#include "content/ropes/Rope.h"
#include "content/ropes/RopeLineRenderer.h"
#include "content/ropes/SegmentSelectionMode.h"
#include "engine/data/Reflect.h"

void RegisterRopesTypes(TypeRegistry& registry) {
    registry.RegisterEnum<SegmentSelectionMode>({
        {"RoundRobin", SegmentSelectionMode::RoundRobin},
        {"Random", SegmentSelectionMode::Random},
    });
    registry.RegisterEnum<LineOverflowMode>({
        {"Round", LineOverflowMode::Round},
        {"Shrink", LineOverflowMode::Shrink},
        {"Extend", LineOverflowMode::Extend},
    });
    registry.Register<Rope>("Rope");
    registry.Register<RopeLineRenderer>("RopeLineRenderer");
    // Types inside the namespace carry it in their registered name, unlike Rope and
    // RopeLineRenderer, which are global. The string is written by hand and does not follow a
    // rename of the class.
    registry.Register<QuorbelRope::Body>("QuorbelRope.Body");
    registry.Register<QuorbelRope::BodyRigid>("QuorbelRope.BodyRigid");
    registry.Register<QuorbelRope::DynamicRope>("QuorbelRope.DynamicRope");
    registry.Register<QuorbelRope::DynamicRopeLineRenderer>("QuorbelRope.DynamicRopeLineRenderer");
}
