/*
 * Registers the types of the skins under names that carry their namespace as a prefix.
 */
#include "frontend/skins/SkinsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "frontend/skins/SkinAtlas.h"
#include "frontend/skins/SkinElement.h"
#include "frontend/skins/SkinsManager.h"
#include "frontend/skins/SpriteMeshInstanceSkinElement.h"

void RegisterSkinsTypes(TypeRegistry& registry) {
    // The entry is a plain struct that SkinAtlas holds by value in its parts; it is registered
    // ahead of the atlas.
    registry.Register<Skins::SkinAtlasPart>("Skins.SkinAtlasPart");
    registry.Register<Skins::SkinAtlas>("Skins.SkinAtlas");
    registry.Register<Skins::SkinElement>("Skins.SkinElement");
    registry.Register<Skins::SkinsManager>("Skins.SkinsManager");
    registry.Register<Skins::SpriteMeshInstanceSkinElement>("Skins.SpriteMeshInstanceSkinElement");
}
