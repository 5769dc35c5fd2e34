/*
 * Passes the panel's first frame and its OK press on to the panel animations, which carry out the
 * entrance, the exit and the removal.
 */
#include "level/tutorial/TutorialController.h"

#include "engine/data/Reflect.h"
#include "level/tutorial/TutorialPanelAnimations.h"

void TutorialController::Start() {
    if (!tutorialPanelAnimations) {
        Log::Error("TutorialController on '" + gameObject()->name() + "' has no panel animations.");
        return;
    }
    tutorialPanelAnimations->SpawnPanel();
}

void TutorialController::OnOkButtonPressed() {
    // Stays silent without animations, since Start has already logged that.
    if (tutorialPanelAnimations) tutorialPanelAnimations->DeSpawnPanel();
}

void TutorialController::Reflect(TypeBuilder<TutorialController>& b) {
    b.Field("tutorialPanelAnimations", &TutorialController::tutorialPanelAnimations);
    b.Method("OnOkButtonPressed", &TutorialController::OnOkButtonPressed);
}
