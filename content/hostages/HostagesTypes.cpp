/*
 * Registers the components of the hostage levels, each under a string equal to its class name. A
 * new component of this kind needs its own line here, and changing a string changes the name it is
 * registered under.
 */
#include "content/hostages/HostagesTypes.h"

#include "content/hostages/HostageBubble.h"
#include "content/hostages/HostageController.h"
#include "content/hostages/HostagesModeUnlockedPanelController.h"
#include "content/hostages/HostagesTutorialController.h"
#include "content/hostages/JudgeController.h"
#include "engine/core/TypeRegistry.h"

void RegisterHostagesTypes(TypeRegistry& registry) {
    registry.Register<HostageController>("HostageController");
    registry.Register<JudgeController>("JudgeController");
    registry.Register<HostageBubble>("HostageBubble");
    registry.Register<HostagesTutorialController>("HostagesTutorialController");
    registry.Register<HostagesModeUnlockedPanelController>("HostagesModeUnlockedPanelController");
}
