# Sources of content/look, relative to the repository root.
list(APPEND GAME_SOURCES
  content/look/CameraShake.cpp
  content/look/GroundHitEffectManager.cpp
  content/look/GroundVisualsUpdater.cpp
  content/look/LevelBackgroundManager.cpp
  content/look/LookTypes.cpp
)
