# Sources of engine/core, relative to engine/.
list(APPEND ENGINE_SOURCES
  core/BuildPaths.cpp
  core/Clock.cpp
  core/Component.cpp
  core/EngineCore.cpp
  core/FieldCodec.cpp
  core/GameObject.cpp
  core/Log.cpp
  core/MonoBehaviour.cpp
  core/Object.cpp
  core/Random.cpp
  core/Routine.cpp
  core/SceneManager.cpp
  core/Time.cpp
  core/Transform.cpp
  core/TypeRegistry.cpp
)
