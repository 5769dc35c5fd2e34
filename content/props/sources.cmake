# Sources of content/props, relative to the repository root.
list(APPEND GAME_SOURCES
  content/props/GuidewayWalker.cpp
  content/props/PropsTypes.cpp
)
