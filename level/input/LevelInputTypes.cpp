/*
 * Enters the level's aiming components in the type registry, each under its class name; the
 * tutorial input is registered separately from the ThrowingInput it derives from.
 */
#include "level/input/LevelInputTypes.h"

#include "engine/data/Reflect.h"
#include "level/input/DirectionInput.h"
#include "level/input/ThrowAim.h"
#include "level/input/ThrowInputTutorial.h"
#include "level/input/ThrowingInput.h"

void RegisterLevelInputTypes(TypeRegistry& registry) {
    registry.Register<ThrowingInput>("ThrowingInput");
    registry.Register<ThrowInputTutorial>("ThrowInputTutorial");
    registry.Register<DirectionInput>("DirectionInput");
    registry.Register<ThrowAim>("ThrowAim");
}
