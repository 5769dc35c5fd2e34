# Sources of level/hud, relative to the repository root.
list(APPEND GAME_SOURCES
  level/hud/BulletSprites.cpp
  level/hud/GameRoomUIController.cpp
  level/hud/HudTypes.cpp
  level/hud/UI_Bullet.cpp
  level/hud/UI_BulletsList.cpp
  level/hud/UI_CharacterLifes.cpp
  level/hud/UI_EnemiesKilledCount.cpp
  level/hud/UI_Heart.cpp
  level/hud/UI_LevelNumber.cpp
  level/hud/UI_Timer.cpp
)
