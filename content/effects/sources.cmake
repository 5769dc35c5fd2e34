# Sources of content/effects, relative to the repository root.
list(APPEND GAME_SOURCES
  content/effects/Collision2DInvoker.cpp
  content/effects/DestroyObject.cpp
  content/effects/EffectsSpawner.cpp
  content/effects/EffectsTypes.cpp
  content/effects/EmmiterFollower.cpp
  content/effects/EnableOnAwake.cpp
  content/effects/EventCaller.cpp
  content/effects/MakeMaterialCopy.cpp
  content/effects/ParticleDetacher.cpp
  content/effects/ParticleTriger.cpp
  content/effects/SelectRandomAnimation.cpp
  content/effects/SpriteDisapearer.cpp
  content/effects/Vector2Event.cpp
  content/effects/VisualsSetter.cpp
)
