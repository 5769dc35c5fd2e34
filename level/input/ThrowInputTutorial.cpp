/*
 * Swaps the drag input's computed starting aim for the prepared vector, whatever the pointer
 * position.
 */
#include "level/input/ThrowInputTutorial.h"

#include "engine/data/Reflect.h"

Vector2 ThrowInputTutorial::StartingAim(Vector2) const {
    return tutorialInitAimDir;
}

void ThrowInputTutorial::Reflect(TypeBuilder<ThrowInputTutorial>& b) {
    b.Base<ThrowingInput>().Field("tutorialInitAimDir", &ThrowInputTutorial::tutorialInitAimDir);
}
