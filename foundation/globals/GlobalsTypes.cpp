#include "foundation/globals/GlobalsTypes.h"

#include "foundation/globals/GameMode.h"
#include "foundation/globals/Globals.h"
#include "foundation/globals/LevelData.h"

void RegisterGlobalsTypes(TypeRegistry& registry) {
    registry.RegisterEnum<GameMode>(
        {{"Non", 0}, {"Prehistory", 1}, {"MiddleAge", 2}, {"Count", 3}});
    registry.Register<LevelData>("LevelData");
    registry.Register<Globals>("Globals");
}
