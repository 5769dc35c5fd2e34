/*
 * Registers the three values that select a stage, and the panel address, as named reflected
 * fields.
 */
#include "level/controller/TutorialData.h"

#include "engine/data/Reflect.h"

void TutorialData::Reflect(TypeBuilder<TutorialData>& b) {
    b.Field("gameMode", &TutorialData::gameMode)
        .Field("worldId", &TutorialData::worldId)
        .Field("levelId", &TutorialData::levelId)
        .Field("tutorialObject", &TutorialData::tutorialObject);
}
