# Sources of content/, relative to the repository root.
list(APPEND GAME_SOURCES
)
