/*
 * Passes the end of the entrance on to those registered with the subject, such as
 * FailedPanelAnimations.
 */
#include "level/panels/FailedPanelEvents.h"

#include "engine/data/Reflect.h"

void FailedPanelEvents::EventOnPanelSpawnEnd() {
    onPanelSpawnEnd.Rise();
}

void FailedPanelEvents::Reflect(TypeBuilder<FailedPanelEvents>& b) {
    b.Method("EventOnPanelSpawnEnd", &FailedPanelEvents::EventOnPanelSpawnEnd);
}
