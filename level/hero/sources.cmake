# Sources of level/hero, relative to the repository root.
list(APPEND GAME_SOURCES
  level/hero/CharacterRenderer.cpp
  level/hero/HeroTypes.cpp
)
