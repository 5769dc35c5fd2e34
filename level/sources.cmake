# Sources of level/, relative to the repository root.
list(APPEND GAME_SOURCES
)
