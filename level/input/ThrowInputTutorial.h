#pragma once
#include "level/input/ThrowingInput.h"

// The drag input of the level tutorials: every aim starts from a prepared vector.
class ThrowInputTutorial : public ThrowingInput {
public:
    Vector2 tutorialInitAimDir;

    static void Reflect(TypeBuilder<ThrowInputTutorial>& b);

protected:
    Vector2 StartingAim(Vector2 pointer) const override;
};
