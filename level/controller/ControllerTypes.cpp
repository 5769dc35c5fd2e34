/*
 * Enters four level-scene types in the registry it is given, each under a string equal to its
 * class name.
 */
#include "level/controller/ControllerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "level/controller/GameController.h"
#include "level/controller/RestartScene.h"
#include "level/controller/TestingGameController.h"
#include "level/controller/TutorialData.h"

void RegisterControllerTypes(TypeRegistry& registry) {
    registry.Register<TutorialData>("TutorialData");
    registry.Register<GameController>("GameController");
    registry.Register<TestingGameController>("TestingGameController");
    registry.Register<RestartScene>("RestartScene");
}
