# Sources of level/hero, relative to the repository root.
list(APPEND GAME_SOURCES
  level/hero/ArkebuzManAnimations.cpp
  level/hero/CharacterBulletShoot.cpp
  level/hero/CharacterForce.cpp
  level/hero/CharacterRenderer.cpp
  level/hero/CharacterShotgunShoot.cpp
  level/hero/CharacterThrower.cpp
  level/hero/ForceInteractor.cpp
  level/hero/GrenadeThrower.cpp
  level/hero/HeroTypes.cpp
  level/hero/Luchador.cpp
  level/hero/LuchadorAnimations.cpp
  level/hero/ProjectileShooter.cpp
  level/hero/RigidBody2DData.cpp
  level/hero/SpearManAnimations.cpp
  level/hero/SpearThrower.cpp
  level/hero/TemplateBody.cpp
  level/hero/ThrowIndicatorCompount.cpp
  level/hero/ThrowTrajectory.cpp
)
