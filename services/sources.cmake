# Sources of services/, relative to the repository root.
list(APPEND GAME_SOURCES
)
