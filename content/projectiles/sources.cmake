# Sources of content/projectiles, relative to the repository root.
list(APPEND GAME_SOURCES
  content/projectiles/ArkebuzBulletBehavior.cpp
  content/projectiles/BulletBehaviour.cpp
  content/projectiles/BulletPathChanger.cpp
  content/projectiles/BulletproofGlassBehaviour.cpp
  content/projectiles/GrenadeBehaviour.cpp
  content/projectiles/IBullet.cpp
  content/projectiles/ProjectileSupport.cpp
  content/projectiles/ProjectilesTypes.cpp
  content/projectiles/ReflectShield.cpp
  content/projectiles/SpearBehaviour.cpp
  content/projectiles/TargetedMissile.cpp
)
