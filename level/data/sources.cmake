# Sources of level/data, relative to the repository root.
list(APPEND GAME_SOURCES
  level/data/BaseGameModeData.cpp
  level/data/GameModeData.cpp
  level/data/GameModeDataManager.cpp
  level/data/GameplayeHelper.cpp
  level/data/InfinityGameModeData.cpp
  level/data/LevelsBuilder.cpp
  level/data/WorldData.cpp
  level/data/WorldVisuals.cpp
  level/data/WorldsVisuals.cpp
)
