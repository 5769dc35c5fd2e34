# Sources of content/enemies, relative to the repository root.
list(APPEND GAME_SOURCES
  content/enemies/EnemiesTypes.cpp
  content/enemies/EnemyBaseShootingBehavior.cpp
  content/enemies/EnemyCurveShootingBehavior.cpp
  content/enemies/EnemyLinearShootingBehavior.cpp
  content/enemies/EnemyShootsManager.cpp
  content/enemies/StandardEnemy.cpp
)
