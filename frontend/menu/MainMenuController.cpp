/*
 * Gives the main menu an empty reflection, so the static age is not bound as a field.
 */
#include "frontend/menu/MainMenuController.h"

#include "engine/data/Reflect.h"

void MainMenuController::Reflect(TypeBuilder<MainMenuController>&) {}
