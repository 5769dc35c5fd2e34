/*
 * Turns two handlers, published by name through reflection, into signals: each raises its own
 * subject, so listeners subscribe without knowing the caller.
 */
#include "level/tutorial/TutorialPanelEvents.h"

#include "engine/data/Reflect.h"

void TutorialPanelEvents::EventOnPanelSpawnEnd() {
    onPanelSpawnEnd.Rise();
}

void TutorialPanelEvents::EventOnPanelDespawnEnd() {
    onPanelDespawnEnd.Rise();
}

void TutorialPanelEvents::Reflect(TypeBuilder<TutorialPanelEvents>& b) {
    b.Method("EventOnPanelSpawnEnd", &TutorialPanelEvents::EventOnPanelSpawnEnd)
        .Method("EventOnPanelDespawnEnd", &TutorialPanelEvents::EventOnPanelDespawnEnd);
}
