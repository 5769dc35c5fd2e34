# Sources of engine/audio, relative to engine/.
list(APPEND ENGINE_SOURCES)
