# Sources of content/enemies, relative to the repository root.
list(APPEND GAME_SOURCES
  content/enemies/EnemiesTypes.cpp
  content/enemies/EnemyKillTextManager.cpp
  content/enemies/HealthPack.cpp
  content/enemies/StandardEnemy.cpp
)
