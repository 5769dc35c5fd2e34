# Sources of content/ropes, relative to the repository root.
list(APPEND GAME_SOURCES
  content/ropes/Rope.cpp
  content/ropes/RopesTypes.cpp
)
