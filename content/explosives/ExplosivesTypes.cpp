/*
 * Registers the crate, wall, button and blast receiver types, with their decoration data, under
 * the names given as strings.
 */
#include "content/explosives/ExplosivesTypes.h"

#include "content/explosives/BoxGraphicDetails.h"
#include "content/explosives/DestructableButton.h"
#include "content/explosives/DestructibleBox.h"
#include "content/explosives/DestructibleWall.h"
#include "content/explosives/Explodable.h"
#include "content/explosives/ExplosionBox.h"
#include "engine/data/Reflect.h"

void RegisterExplosivesTypes(TypeRegistry& registry) {
    // Enum values are given name by name, so a new GraphicDetailPlace needs its own pair in this
    // list.
    registry.RegisterEnum<GraphicDetailPlace>({{"Top", GraphicDetailPlace::Top},
                                               {"Right", GraphicDetailPlace::Right},
                                               {"Bottom", GraphicDetailPlace::Bottom},
                                               {"Left", GraphicDetailPlace::Left}});
    // The two plain data types come before BoxGraphicDetails, whose list holds GraphicDetail
    // entries.
    registry.Register<GraphicDetailSettings>("GraphicDetailSettings");
    registry.Register<GraphicDetail>("GraphicDetail");
    registry.Register<BoxGraphicDetails>("BoxGraphicDetails");
    registry.Register<Explodable>("Explodable");
    registry.Register<ExplosionBox>("ExplosionBox");
    registry.Register<DestructibleBox>("DestructibleBox");
    registry.Register<DestructibleWall>("DestructibleWall");
    registry.Register<DestructableButton>("DestructableButton");
}
