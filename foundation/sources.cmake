# Sources of foundation/, relative to the repository root.
list(APPEND GAME_SOURCES
  foundation/FoundationTypes.cpp
)
