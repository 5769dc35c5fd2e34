# Sources of level/progress, relative to the repository root.
list(APPEND GAME_SOURCES
  level/progress/GameModeProgress.cpp
  level/progress/GameProgress.cpp
  level/progress/LevelProgress.cpp
)
