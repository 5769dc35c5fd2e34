# Sources of engine/physics, relative to engine/.
list(APPEND ENGINE_SOURCES)
