# Sources of engine/platform, relative to engine/.
list(APPEND ENGINE_SOURCES
  platform/Application.cpp
  platform/DataFolder.cpp
  platform/FileSystem.cpp
  platform/Input.cpp
  platform/Screen.cpp
)
