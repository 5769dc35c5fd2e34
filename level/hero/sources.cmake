# Sources of level/hero, relative to the repository root.
list(APPEND GAME_SOURCES
  level/hero/AnimationEvents.cpp
  level/hero/ArkebuzManAnimations.cpp
  level/hero/CharacterAnimations.cpp
  level/hero/CharacterBulletShoot.cpp
  level/hero/CharacterRenderer.cpp
  level/hero/CharacterRendererScaler.cpp
  level/hero/CharacterShotgunShoot.cpp
  level/hero/DirectionAimer.cpp
  level/hero/DisplayHP_UI.cpp
  level/hero/HeroTypes.cpp
  level/hero/LookAtAimer.cpp
  level/hero/RotateToAimDirection.cpp
  level/hero/StandardHero.cpp
  level/hero/ThrowIndicatorCompount.cpp
  level/hero/ThrowTrajectory.cpp
)
