# Sources of content/enemies, relative to the repository root.
list(APPEND GAME_SOURCES
  content/enemies/AnimationKillText.cpp
  content/enemies/ArmoredEnemy.cpp
  content/enemies/BlockerEnemy.cpp
  content/enemies/BloodPartcilesObject.cpp
  content/enemies/EnemiesSkinsSetter.cpp
  content/enemies/EnemiesTypes.cpp
  content/enemies/EnemyAnimation.cpp
  content/enemies/EnemyAnimationsController.cpp
  content/enemies/EnemyAnimationsEvents.cpp
  content/enemies/EnemyAtlasesList.cpp
  content/enemies/EnemyCoachBoardHitDetector.cpp
  content/enemies/EnemyForceInteractor.cpp
  content/enemies/EnemyKillTextManager.cpp
  content/enemies/EnemyShootsManager.cpp
  content/enemies/EnemySkin.cpp
  content/enemies/EnemyTriggerCollider.cpp
  content/enemies/EnemyWeapon.cpp
  content/enemies/EnemyWound.cpp
  content/enemies/HealthPack.cpp
  content/enemies/LiveParts.cpp
  content/enemies/MedicEnemy.cpp
  content/enemies/RunnerEnemy.cpp
  content/enemies/StandardEnemy.cpp
  content/enemies/WoundsManager.cpp
)
