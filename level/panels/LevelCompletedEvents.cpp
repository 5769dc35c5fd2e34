/*
 * Turns two reflected methods, one for the progress bar and one for the buttons, into
 * notifications for whoever registered with the matching subject.
 */
#include "level/panels/LevelCompletedEvents.h"

#include "engine/data/Reflect.h"

void LevelCompletedEvents::EventOnProgressBarStart() {
    onProgressBarStart.Rise();
}

void LevelCompletedEvents::EventOnButtonAnim() {
    onButtonAnim.Rise();
}

void LevelCompletedEvents::Reflect(TypeBuilder<LevelCompletedEvents>& b) {
    b.Method("EventOnProgressBarStart", &LevelCompletedEvents::EventOnProgressBarStart)
        .Method("EventOnButtonAnim", &LevelCompletedEvents::EventOnButtonAnim);
}
