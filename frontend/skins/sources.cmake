# Sources of frontend/skins, relative to the repository root.
list(APPEND GAME_SOURCES
  frontend/skins/SkinsManager.cpp
)
