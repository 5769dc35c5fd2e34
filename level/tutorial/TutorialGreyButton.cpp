/*
 * Forwards two calls, registered by name, to the scene's TutorialGreyOut, handing it
 * visibleGameObjects as the objects to leave undimmed.
 */
#include "level/tutorial/TutorialGreyButton.h"

#include "engine/data/Reflect.h"
#include "level/tutorial/TutorialGreyOut.h"

void TutorialGreyButton::Start() {
    // Looked up once, so an overlay that joins the scene later isn't picked up.
    tutorialGreyOut = FindObjectOfType<TutorialGreyOut>();
}

void TutorialGreyButton::GreyOutObjects() {
    if (tutorialGreyOut) tutorialGreyOut->GreyoutExceptObjects(visibleGameObjects);
}

void TutorialGreyButton::RevertGreyOut() {
    if (tutorialGreyOut) tutorialGreyOut->RevertOrderInLayer();
}

void TutorialGreyButton::Reflect(TypeBuilder<TutorialGreyButton>& b) {
    b.Field("visibleGameObjects", &TutorialGreyButton::visibleGameObjects);
    b.Method("GreyOutObjects", &TutorialGreyButton::GreyOutObjects)
        .Method("RevertGreyOut", &TutorialGreyButton::RevertGreyOut);
}
