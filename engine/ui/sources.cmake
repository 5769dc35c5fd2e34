# Sources of engine/ui, relative to engine/.
list(APPEND ENGINE_SOURCES)
