# Sources of engine/app, relative to engine/.
list(APPEND ENGINE_SOURCES
  app/AppOptions.cpp
)
