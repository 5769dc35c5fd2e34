# Sources of frontend/, relative to the repository root.
list(APPEND GAME_SOURCES
)
