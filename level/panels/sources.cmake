# Sources of level/panels, relative to the repository root.
list(APPEND GAME_SOURCES
  level/panels/EndPanelsFactory.cpp
  level/panels/FailedPanelAnimations.cpp
  level/panels/FailedPanelEvents.cpp
  level/panels/LevelCompletedAnimations.cpp
  level/panels/LevelCompletedEvents.cpp
  level/panels/LevelPanelsTypes.cpp
  level/panels/NewAgeEvents.cpp
  level/panels/NewAgePanelAnimations.cpp
  level/panels/NewAge_UI.cpp
  level/panels/UI_LosePanel.cpp
  level/panels/UI_LosePanelAnimation.cpp
  level/panels/UI_LosePanel_NotEnoughKills.cpp
  level/panels/UI_NewLevelsSoon.cpp
  level/panels/UI_WinDescription.cpp
  level/panels/UI_WinPanel.cpp
  level/panels/UI_WinPanelAnimation.cpp
  level/panels/UI_WorldBegin.cpp
  level/panels/WorldBeginAnimation.cpp
  level/panels/WorldBeginNotchAdjustment.cpp
)
