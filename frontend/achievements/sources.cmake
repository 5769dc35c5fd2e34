# Sources of frontend/achievements, relative to the repository root.
list(APPEND GAME_SOURCES
  frontend/achievements/AchievementsTypes.cpp
  frontend/achievements/EnemiesShotWithOneBullet.cpp
)
