# Sources of level/hero, relative to the repository root.
list(APPEND GAME_SOURCES
  level/hero/ArkebuzManAnimations.cpp
  level/hero/CharacterBulletShoot.cpp
  level/hero/CharacterRenderer.cpp
  level/hero/CharacterShotgunShoot.cpp
  level/hero/HeroTypes.cpp
  level/hero/ThrowIndicatorCompount.cpp
  level/hero/ThrowTrajectory.cpp
)
