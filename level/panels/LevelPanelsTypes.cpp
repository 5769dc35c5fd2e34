/*
 * Fills the type registry with the components of the level's panels and with the enum that tells
 * the kinds of defeat apart. One call registers them all, and the only state it touches is the
 * registry passed in. A new panel component needs its include and its own line here to be
 * registered along with the others.
 */
#include "level/panels/LevelPanelsTypes.h"

#include "engine/data/Reflect.h"
#include "level/panels/EndPanelsFactory.h"
#include "level/panels/FailedPanelAnimations.h"
#include "level/panels/FailedPanelEvents.h"
#include "level/panels/LevelCompletedAnimations.h"
#include "level/panels/LevelCompletedEvents.h"
#include "level/panels/NewAgeEvents.h"
#include "level/panels/NewAgePanelAnimations.h"
#include "level/panels/NewAge_UI.h"
#include "level/panels/UI_LosePanel.h"
#include "level/panels/UI_LosePanelAnimation.h"
#include "level/panels/UI_LosePanel_NotEnoughKills.h"
#include "level/panels/UI_NewLevelsSoon.h"
#include "level/panels/UI_WinDescription.h"
#include "level/panels/UI_WinPanel.h"
#include "level/panels/UI_WinPanelAnimation.h"
#include "level/panels/UI_WorldBegin.h"
#include "level/panels/WorldBeginAnimation.h"
#include "level/panels/WorldBeginNotchAdjustment.h"

void RegisterLevelPanelsTypes(TypeRegistry& registry) {
    // Pairs each enum value with its name; a value added to LoseType needs an entry here too,
    // since the list is written by hand.
    registry.RegisterEnum<EndPanelsFactory::LoseType>({
        {"NoAmmo", EndPanelsFactory::LoseType::NoAmmo},
        {"Die", EndPanelsFactory::LoseType::Die},
    });
    // The string is the registered name and is independent of the C++ class name: renaming a class
    // leaves it unchanged, and changing it alters the name the type is known by.
    registry.Register<EndPanelsFactory>("EndPanelsFactory");
    registry.Register<UI_LosePanel>("UI_LosePanel");
    registry.Register<UI_WinPanel>("UI_WinPanel");
    registry.Register<UI_LosePanelAnimation>("UI_LosePanelAnimation");
    registry.Register<UI_WinPanelAnimation>("UI_WinPanelAnimation");
    // The event relays are registered beside the animation components that listen to them, since
    // both are components in their own right.
    registry.Register<FailedPanelEvents>("FailedPanelEvents");
    registry.Register<FailedPanelAnimations>("FailedPanelAnimations");
    registry.Register<LevelCompletedEvents>("LevelCompletedEvents");
    registry.Register<LevelCompletedAnimations>("LevelCompletedAnimations");
    registry.Register<UI_LosePanel_NotEnoughKills>("UI_LosePanel_NotEnoughKills");
    registry.Register<UI_WinDescription>("UI_WinDescription");
    registry.Register<UI_WorldBegin>("UI_WorldBegin");
    registry.Register<WorldBeginAnimation>("WorldBeginAnimation");
    registry.Register<WorldBeginNotchAdjustment>("WorldBeginNotchAdjustment");
    registry.Register<NewAge_UI>("NewAge_UI");
    registry.Register<NewAgePanelAnimations>("NewAgePanelAnimations");
    registry.Register<NewAgeEvents>("NewAgeEvents");
    registry.Register<UI_NewLevelsSoon>("UI_NewLevelsSoon");
}
