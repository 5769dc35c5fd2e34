# Sources of foundation/globals, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/globals/GameData.cpp
  foundation/globals/Globals.cpp
  foundation/globals/GlobalsTypes.cpp
  foundation/globals/LevelData.cpp
)
