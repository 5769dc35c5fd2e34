# Sources of content/props, relative to the repository root.
list(APPEND GAME_SOURCES
  content/props/CollectibleCoinBehaviour.cpp
  content/props/GuidewayWalker.cpp
  content/props/PropsTypes.cpp
)
