# Sources of content/props, relative to the repository root.
list(APPEND GAME_SOURCES
  content/props/AppearingPhysicalObject.cpp
  content/props/BalloonBehaviour.cpp
  content/props/CollectibleCoinBehaviour.cpp
  content/props/DespawningBlockBehaviour.cpp
  content/props/Glue.cpp
  content/props/GuidewayWalker.cpp
  content/props/MoleController.cpp
  content/props/PhysicalObjectBehaviour.cpp
  content/props/PropsTimeTrigger.cpp
  content/props/PropsTypes.cpp
  content/props/RemovableBlockade.cpp
  content/props/SpawningBlockBehaviour.cpp
  content/props/TimeTrigger.cpp
)
