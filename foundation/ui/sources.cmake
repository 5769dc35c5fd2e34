# Sources of foundation/ui, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/ui/BackActionCaller.cpp
  foundation/ui/BackActionListener.cpp
  foundation/ui/BackManager.cpp
  foundation/ui/FoundationUiTypes.cpp
  foundation/ui/LoadingCanvasController.cpp
)
