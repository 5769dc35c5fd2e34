# Sources of foundation/panels, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/panels/CanvasPanelAnimation.cpp
  foundation/panels/CountdownTimer.cpp
  foundation/panels/PanelTypes.cpp
  foundation/panels/PopUpPanelAnimator.cpp
  foundation/panels/ScrollRawImage.cpp
  foundation/panels/SmallPanelBehavior.cpp
  foundation/panels/UI_FoldoutPanel.cpp
  foundation/panels/UI_LevelStatus.cpp
  foundation/panels/UI_LevelStatusList.cpp
  foundation/panels/UI_RotatingElement.cpp
  foundation/panels/UI_SquishingTransform.cpp
)
