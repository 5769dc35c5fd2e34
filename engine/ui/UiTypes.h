#pragma once

class EngineCore;
class TypeRegistry;
class UiModule;

// The UI components: RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster,
// EventSystem, Image, RawImage, Text, Button, Toggle, Slider, ScrollRect, RectMask2D, the layout
// groups, LayoutElement and ContentSizeFitter, with their enums and records.
void RegisterUiTypes(TypeRegistry& registry);

// Adds the UI module (after InstallInput, so touches are read first); with a renderer
// installed, canvases are drawn over the world and under the immediate-mode overlay.
UiModule* InstallUi(EngineCore& engine);
