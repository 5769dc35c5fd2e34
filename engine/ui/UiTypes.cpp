/*
 * Gives the UI's components, records and enums their text names in the registry the caller passes.
 * Classes come first, then the enums with a name for each listed value, and last the object types
 * that may serve as arguments. The strings are written by hand beside the C++ names, so the
 * compiler checks neither their spelling nor whether the lists are complete. A new UI type or enum
 * value therefore needs its own entry here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

void RegisterUiTypes(TypeRegistry& r) {
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<EventSystem>("EventSystem");
    r.Register<Graphic>("Graphic");
    r.Register<Image>("Image");
    r.Register<RawImage>("RawImage");
    r.Register<Text>("Text");
    // ColorBlock and SpriteState are plain records, not components; they are registered just ahead
    // of Selectable.
    r.Register<ColorBlock>("ColorBlock");
    r.Register<SpriteState>("SpriteState");
    r.Register<Selectable>("Selectable");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<Slider>("Slider");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<RectMask2D>("RectMask2D");
    // RectOffset is another record, placed ahead of the layout groups.
    r.Register<RectOffset>("RectOffset");
    r.Register<LayoutGroup>("LayoutGroup");
    // Shared base of the layout groups, registered under its own name ahead of
    // VerticalLayoutGroup, whose Reflect names it as base.
    r.Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<ContentSizeFitter>("ContentSizeFitter");

    // Each row ties a name to the enumerator itself, not to its position, so rows can be reordered
    // without changing what a name means. Changing the string does change the name.
    r.RegisterEnum<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    r.RegisterEnum<CanvasScaler::ScreenMatchMode>(
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    // Value names carry no enum prefix: it is "Sliced", not "Image::Type::Sliced".
    r.RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple},
                                 {"Sliced", Image::Type::Sliced},
                                 {"Tiled", Image::Type::Tiled},
                                 {"Filled", Image::Type::Filled}});
    // "Horizontal" and "Vertical" appear again under GridLayoutGroup::Axis. Each call is made for
    // one enum type, so a name has to be read together with its enum.
    r.RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                       {"Vertical", Image::FillMethod::Vertical},
                                       {"Radial90", Image::FillMethod::Radial90},
                                       {"Radial180", Image::FillMethod::Radial180},
                                       {"Radial360", Image::FillMethod::Radial360}});
    // The two wrap enums share the name "Overflow" but are separate types with different
    // alternatives: "Wrap" across and "Truncate" down.
    r.RegisterEnum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    r.RegisterEnum<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    r.RegisterEnum<Selectable::Transition>({{"None", Selectable::Transition::None},
                                            {"ColorTint", Selectable::Transition::ColorTint},
                                            {"SpriteSwap", Selectable::Transition::SpriteSwap}});
    r.RegisterEnum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                       {"RightToLeft", Slider::Direction::RightToLeft},
                                       {"BottomToTop", Slider::Direction::BottomToTop},
                                       {"TopToBottom", Slider::Direction::TopToBottom}});
    r.RegisterEnum<ScrollRect::MovementType>(
        {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
         {"Elastic", ScrollRect::MovementType::Elastic},
         {"Clamped", ScrollRect::MovementType::Clamped}});
    // Corner and Axis are scoped to GridLayoutGroup, as is Constraint below, so the C++ side must
    // spell out the class while the text names stay short.
    r.RegisterEnum<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                             {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                             {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                             {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    r.RegisterEnum<GridLayoutGroup::Axis>({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                           {"Vertical", GridLayoutGroup::Axis::Vertical}});
    r.RegisterEnum<GridLayoutGroup::Constraint>(
        {{"Flexible", GridLayoutGroup::Constraint::Flexible},
         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    r.RegisterEnum<ContentSizeFitter::FitMode>(
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
         {"MinSize", ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});

    // These calls don't receive r, so they aren't tied to the registry passed in, and running this
    // function for a second registry repeats them. Only the four types listed are covered; another
    // object type used as an argument needs its own line.
    RegisterObjectArgumentType<RectTransform>();
    RegisterObjectArgumentType<Graphic>();
    RegisterObjectArgumentType<Image>();
    RegisterObjectArgumentType<Text>();
}
