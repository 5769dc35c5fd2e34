/*
 * Registers the game mode enum, the level data and the settings component with the type registry
 * under fixed names.
 */
#include "foundation/globals/GlobalsTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/globals/GameMode.h"
#include "foundation/globals/Globals.h"
#include "foundation/globals/LevelData.h"

void RegisterGlobalsTypes(TypeRegistry& registry) {
    // The names repeat those in GameModeName; a new enumerator must be added in both places.
    registry.RegisterEnum<GameMode>({{"Non", GameMode::Non},
                                     {"Prehistory", GameMode::Prehistory},
                                     {"MiddleAge", GameMode::MiddleAge},
                                     {"Count", GameMode::Count}});
    registry.Register<LevelData>("LevelData");
    registry.Register<Globals>("Globals");
}
