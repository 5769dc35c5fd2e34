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
    r.Register<ColorBlock>("ColorBlock");
    r.Register<SpriteState>("SpriteState");
    r.Register<Selectable>("Selectable");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<Slider>("Slider");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<RectMask2D>("RectMask2D");
    r.Register<RectOffset>("RectOffset");
    r.Register<LayoutGroup>("LayoutGroup");
    r.Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<ContentSizeFitter>("ContentSizeFitter");

    r.RegisterEnum<CanvasScaler::ScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    r.RegisterEnum<CanvasScaler::ScreenMatchMode>(
        {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    r.RegisterEnum<Image::Type>({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    r.RegisterEnum<Image::FillMethod>(
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    r.RegisterEnum<HorizontalWrapMode>({{"Wrap", 0}, {"Overflow", 1}});
    r.RegisterEnum<VerticalWrapMode>({{"Truncate", 0}, {"Overflow", 1}});
    r.RegisterEnum<Selectable::Transition>({{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}});
    r.RegisterEnum<Slider::Direction>(
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    r.RegisterEnum<ScrollRect::MovementType>({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    r.RegisterEnum<GridLayoutGroup::Corner>(
        {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    r.RegisterEnum<GridLayoutGroup::Axis>({{"Horizontal", 0}, {"Vertical", 1}});
    r.RegisterEnum<GridLayoutGroup::Constraint>(
        {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    r.RegisterEnum<ContentSizeFitter::FitMode>(
        {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});

    RegisterObjectArgumentType<RectTransform>();
    RegisterObjectArgumentType<Graphic>();
    RegisterObjectArgumentType<Image>();
    RegisterObjectArgumentType<Text>();
}
