# Sources of engine/ui, relative to engine/.
list(APPEND ENGINE_SOURCES
  ui/Button.cpp
  ui/Canvas.cpp
  ui/CanvasGroup.cpp
  ui/CanvasScaler.cpp
  ui/ContentSizeFitter.cpp
  ui/EventSystem.cpp
  ui/Graphic.cpp
  ui/GridLayoutGroup.cpp
  ui/HorizontalOrVerticalLayoutGroup.cpp
  ui/Image.cpp
  ui/LayoutElement.cpp
  ui/LayoutGroup.cpp
  ui/LayoutRebuilder.cpp
  ui/LayoutUtility.cpp
  ui/RawImage.cpp
  ui/RectTransform.cpp
  ui/ScrollRect.cpp
  ui/Selectable.cpp
  ui/Slider.cpp
  ui/Text.cpp
  ui/Toggle.cpp
  ui/UiComponents.cpp
  ui/UiDrawContext.cpp
  ui/UiModule.cpp
  ui/UiTypes.cpp
)
