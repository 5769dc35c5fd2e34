# Sources of level/boot, relative to the repository root.
list(APPEND GAME_SOURCES
  level/boot/LoadingSceneController.cpp
)
