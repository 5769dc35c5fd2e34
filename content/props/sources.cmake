# Sources of content/props, relative to the repository root.
list(APPEND GAME_SOURCES
  content/props/ButtonBehaviour.cpp
  content/props/CirclePathCreator.cpp
  content/props/CollectibleCoinBehaviour.cpp
  content/props/GravityFieldAnimation.cpp
  content/props/GravityFieldBehaviour.cpp
  content/props/Guideway.cpp
  content/props/GuidewayAnimation.cpp
  content/props/GuidewayPlatformAnimation.cpp
  content/props/GuidewayWalker.cpp
  content/props/Lever.cpp
  content/props/LeverHandleTrigger.cpp
  content/props/MagnetBehaviour.cpp
  content/props/PillarBehaviour.cpp
  content/props/PinnedPhysicalObject.cpp
  content/props/PlatformBehaviour.cpp
  content/props/PropsTypes.cpp
  content/props/Sprinkler.cpp
  content/props/TimedButton.cpp
  content/props/TrampolineBehaviour.cpp
  content/props/TrampolineTovrin.cpp
)
