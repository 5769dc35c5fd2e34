# Sources of engine/data, relative to engine/.
list(APPEND ENGINE_SOURCES)
