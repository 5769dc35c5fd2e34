/*
 * Turns a parameterless call, reachable by its reflected name, into a raise of the subject.
 */
#include "level/panels/NewAgeEvents.h"

#include "engine/data/Reflect.h"

void NewAgeEvents::EventOnPanelSpawnEnd() {
    onPanelSpawnEnd.Rise();
}

void NewAgeEvents::Reflect(TypeBuilder<NewAgeEvents>& b) {
    b.Method("EventOnPanelSpawnEnd", &NewAgeEvents::EventOnPanelSpawnEnd);
}
