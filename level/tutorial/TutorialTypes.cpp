/*
 * Enters the tutorial's component types in the type registry, each under a text name equal to its
 * class name. The function keeps no state of its own and works wholly on the registry passed in.
 */
#include "level/tutorial/TutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "level/tutorial/TutorialController.h"
#include "level/tutorial/TutorialGameObject.h"
#include "level/tutorial/TutorialGreyButton.h"
#include "level/tutorial/TutorialGreyOut.h"
#include "level/tutorial/TutorialPanelAnimations.h"
#include "level/tutorial/TutorialPanelEvents.h"

void RegisterTutorialTypes(TypeRegistry& registry) {
    // The string is separate from the C++ name, so renaming a class leaves its registered name as
    // it was until the string changes too.
    registry.Register<TutorialController>("TutorialController");
    registry.Register<TutorialPanelAnimations>("TutorialPanelAnimations");
    registry.Register<TutorialPanelEvents>("TutorialPanelEvents");
    registry.Register<TutorialGameObject>("TutorialGameObject");
    registry.Register<TutorialGreyOut>("TutorialGreyOut");
    registry.Register<TutorialGreyButton>("TutorialGreyButton");
}
