/*
 * Registers the panel components by name, along with the names of the enum that tells a small
 * panel whether to be destroyed or disabled on closing. Everything goes into the registry the
 * caller passes in, and nothing is kept here. This function registers a component only if it has
 * its own line below.
 */
#include "foundation/panels/PanelTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/panels/CanvasPanelAnimation.h"
#include "foundation/panels/CountdownTimer.h"
#include "foundation/panels/PopUpPanelAnimator.h"
#include "foundation/panels/ScrollRawImage.h"
#include "foundation/panels/SmallPanelBehavior.h"
#include "foundation/panels/UI_FoldoutPanel.h"
#include "foundation/panels/UI_LevelStatus.h"
#include "foundation/panels/UI_LevelStatusList.h"
#include "foundation/panels/UI_RotatingElement.h"
#include "foundation/panels/UI_SquishingTransform.h"

void RegisterPanelTypes(TypeRegistry& registry) {
    // SmallPanelBehavior reflects a field of this type. The list is written out by hand, so a
    // value added to CloseType needs its name added here too.
    registry.RegisterEnum<SmallPanelBehavior::CloseType>({
        {"Destroy", SmallPanelBehavior::CloseType::Destroy},
        {"Disable", SmallPanelBehavior::CloseType::Disable},
    });
    registry.Register<CanvasPanelAnimation>("CanvasPanelAnimation");
    registry.Register<SmallPanelBehavior>("SmallPanelBehavior");
    registry.Register<PopUpPanelAnimator>("PopUpPanelAnimator");
    registry.Register<UI_FoldoutPanel>("UI_FoldoutPanel");
    registry.Register<UI_SquishingTransform>("UI_SquishingTransform");
    registry.Register<UI_RotatingElement>("UI_RotatingElement");
    registry.Register<ScrollRawImage>("ScrollRawImage");
    registry.Register<UI_LevelStatus>("UI_LevelStatus");
    registry.Register<UI_LevelStatusList>("UI_LevelStatusList");
    registry.Register<CountdownTimer>("CountdownTimer");
}
