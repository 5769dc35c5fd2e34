# Sources of foundation/screen, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/screen/CanvasScalerMatchToAspectRation.cpp
  foundation/screen/CustomElementScaler.cpp
  foundation/screen/CustomElementScalerThickAndThin.cpp
  foundation/screen/FitCameraWidth.cpp
  foundation/screen/FitRectToChild.cpp
  foundation/screen/GameRoomUINotchAdjustment.cpp
  foundation/screen/LevelPickerNotchAdjustment.cpp
  foundation/screen/MainMenuLogoNotchAdjustment.cpp
  foundation/screen/NotchFinder.cpp
  foundation/screen/ScreenTypes.cpp
)
