/*
 * Makes the notch adjusters, the screen-fitting components and the enums of one scaler known to
 * the type registry under fixed names. One call registers them all.
 */
#include "foundation/screen/ScreenTypes.h"

#include "engine/data/Reflect.h"
#include "foundation/screen/CanvasScalerMatchToAspectRation.h"
#include "foundation/screen/CustomElementScaler.h"
#include "foundation/screen/CustomElementScalerThickAndThin.h"
#include "foundation/screen/FitCameraWidth.h"
#include "foundation/screen/FitRectToChild.h"
#include "foundation/screen/GameRoomUINotchAdjustment.h"
#include "foundation/screen/LevelPickerNotchAdjustment.h"
#include "foundation/screen/MainMenuLogoNotchAdjustment.h"

void RegisterScreenTypes(TypeRegistry& registry) {
    using C = CustomElementScalerThickAndThin;
    // Ties each enumerator to its text name; a new enumerator needs its own pair here.
    registry.RegisterEnum<C::ResizeMode>({
        {"ResizeSmaller", C::ResizeMode::ResizeSmaller},
        {"ResizeBigger", C::ResizeMode::ResizeBigger},
    });
    // No field of the component has this type; it is what the private DetectScreenSize returns.
    registry.RegisterEnum<C::ScreenSize>({
        {"Normal", C::ScreenSize::Normal},
        {"Thick", C::ScreenSize::Thick},
        {"Thin", C::ScreenSize::Thin},
    });
    // AdjustGameRoomToNotch takes the bullets display as a static argument from the content.
    RegisterObjectArgumentType<RectTransform>();
    registry.Register<GameRoomUINotchAdjustment>("GameRoomUINotchAdjustment");
    registry.Register<LevelPickerNotchAdjustment>("LevelPickerNotchAdjustment");
    // This class declares no Reflect of its own, since its one setting is a compile-time constant.
    registry.Register<MainMenuLogoNotchAdjustment>("MainMenuLogoNotchAdjustment");
    // The registered name keeps the class's spelling, "Ration"; a lookup by name has to use the
    // same.
    registry.Register<CanvasScalerMatchToAspectRation>("CanvasScalerMatchToAspectRation");
    registry.Register<CustomElementScaler>("CustomElementScaler");
    registry.Register<CustomElementScalerThickAndThin>("CustomElementScalerThickAndThin");
    registry.Register<FitCameraWidth>("FitCameraWidth");
    registry.Register<FitRectToChild>("FitRectToChild");
}
