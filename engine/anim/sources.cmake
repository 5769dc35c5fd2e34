# Sources of engine/anim, relative to engine/.
list(APPEND ENGINE_SOURCES)
