# Sources of content/enemies, relative to the repository root.
list(APPEND GAME_SOURCES
  content/enemies/EnemiesTypes.cpp
  content/enemies/StandardEnemy.cpp
)
