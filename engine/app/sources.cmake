# Sources of engine/app, relative to engine/.
list(APPEND ENGINE_SOURCES
  app/App.cpp
  app/AppOptions.cpp
  app/EngineSetup.cpp
)
