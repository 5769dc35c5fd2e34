# Sources of content/projectiles, relative to the repository root.
list(APPEND GAME_SOURCES
  content/projectiles/ArkebuzBulletBehavior.cpp
  content/projectiles/BulletBehaviour.cpp
  content/projectiles/BulletPathChanger.cpp
  content/projectiles/BulletproofGlassBehaviour.cpp
  content/projectiles/Cannon.cpp
  content/projectiles/CannonBall.cpp
  content/projectiles/ChairAmmo.cpp
  content/projectiles/GrenadeBehaviour.cpp
  content/projectiles/GrenadeCountdown.cpp
  content/projectiles/IBullet.cpp
  content/projectiles/PiercedWithSpear.cpp
  content/projectiles/ProjectileSupport.cpp
  content/projectiles/ProjectilesTypes.cpp
  content/projectiles/ReflectShield.cpp
  content/projectiles/RocketBehaviour.cpp
  content/projectiles/RocketFiredEffectController.cpp
  content/projectiles/RocketProjectileLookAtController.cpp
  content/projectiles/SpearBehaviour.cpp
  content/projectiles/SpearBodyColision.cpp
  content/projectiles/SpearHeadColision.cpp
  content/projectiles/TargetedMissile.cpp
)
