/*
 * Binds a level entry and the list around it to the names used in a progress file, so changing a
 * name here breaks the match with saved files.
 */
#include "level/progress/LevelProgress.h"

#include "engine/data/Reflect.h"

void LevelProgress::Reflect(TypeBuilder<LevelProgress>& b) {
    b.Field("absoluteLevelId", &LevelProgress::absoluteLevelId)
        .Field("levelScore", &LevelProgress::levelScore)
        .Field("isLocked", &LevelProgress::isLocked);
}

void LvlStatusListSerializable::Reflect(TypeBuilder<LvlStatusListSerializable>& b) {
    b.Field("LevelsCompleted", &LvlStatusListSerializable::LevelsCompleted);
}
