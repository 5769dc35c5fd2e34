/*
 * Registers the fixed world number on top of the base controller's fields.
 */
#include "level/controller/TestingGameController.h"

#include "engine/data/Reflect.h"

void TestingGameController::Reflect(TypeBuilder<TestingGameController>& b) {
    b.Base<GameController>().Field("worldId", &TestingGameController::worldId);
}
